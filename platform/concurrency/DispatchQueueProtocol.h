#pragma once

#include "platform/core/Clock.h"

#include <functional>

namespace platform {

using Work = std::function<void()>;

// A queue that runs work items in submission order; the app's abstraction over
// the main run loop, worker threads and the manually pumped queue of the tests.
class DispatchQueueProtocol {
public:
    virtual ~DispatchQueueProtocol() = default;

    // Runs the work later, never inside the call.
    virtual void async(Work work) = 0;
    // Runs the work at or after the deadline (on this queue's clock); a deadline in
    // the past runs it as soon as the queue can.
    virtual void asyncAfter(TimePoint deadline, Work work) = 0;
    // The clock that deadlines of this queue are read against.
    virtual TimePoint now() const = 0;
};

}  // namespace platform
