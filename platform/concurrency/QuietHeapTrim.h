#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Gives the heap's free pages back to the system once releases have been quiet for a while. The
// allocator keeps what a replaced list freed for later allocations: tens of MB the process would
// hold until it exits. Right after a release the next list is often being built, and the trim
// locks each arena while it runs: waiting for a quiet moment keeps it out of their way.
class QuietHeapTrim {
public:
    using Trim = std::function<void()>;

    // `queue` runs the trim, and `noteReleased` is called from its work: the queue is alive then.
    QuietHeapTrim(DispatchQueueProtocol& queue, Duration quiet, Trim trim = trimFreeHeap);

    // After a release: the trim runs once `quiet` has passed without another one.
    void noteReleased();

    // The allocator's free pages back to the system (glibc's malloc_trim); nothing elsewhere.
    static void trimFreeHeap();

private:
    DispatchQueueProtocol& m_queue;
    Duration m_quiet;
    Trim m_trim;
    // The latest release's number, shared with the trims waiting on the queue.
    std::shared_ptr<std::uint64_t> m_latest = std::make_shared<std::uint64_t>(0);
};

}  // namespace platform
