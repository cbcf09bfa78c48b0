#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>
#include <mutex>

namespace platform {

// Work that can be cancelled until it starts; the pending fetches and retries keep
// one so that a newer schedule can call the older one off.
class DispatchWorkItem {
public:
    explicit DispatchWorkItem(Work work);

    DispatchWorkItem(const DispatchWorkItem&) = delete;
    DispatchWorkItem& operator=(const DispatchWorkItem&) = delete;

    // Runs the work unless the item was cancelled.
    void perform();
    // The work will not start after this returns; a run already under way finishes.
    // The work is released at once, with what it captured.
    void cancel();
    bool isCancelled() const;

    // Submits a new item to the queue and returns it, so the caller can cancel it.
    static std::shared_ptr<DispatchWorkItem> async(DispatchQueueProtocol& queue, Work work);
    static std::shared_ptr<DispatchWorkItem> asyncAfter(DispatchQueueProtocol& queue,
                                                        TimePoint deadline, Work work);
    // Deadline = the queue's now plus the delay.
    static std::shared_ptr<DispatchWorkItem> asyncAfter(DispatchQueueProtocol& queue,
                                                        Duration delay, Work work);

private:
    mutable std::mutex m_mutex;
    Work m_work;
    bool m_cancelled = false;
};

}  // namespace platform
