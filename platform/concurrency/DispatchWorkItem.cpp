/*
 * Wraps work so that it can be called off before it starts. The static helpers put a lambda on a
 * queue that calls perform, which finds nothing to run if cancel came first.
 */
#include "platform/concurrency/DispatchWorkItem.h"

#include <utility>

namespace platform {

DispatchWorkItem::DispatchWorkItem(Work work) : m_work(std::move(work)) {}

void DispatchWorkItem::perform() {
    Work work;
    {
        std::lock_guard lock(m_mutex);
        if (m_cancelled || !m_work) return;
        // Copied so that it can run without the lock; a cancel during the run then clears m_work
        // but not this copy.
        work = m_work;
    }
    work();
}

void DispatchWorkItem::cancel() {
    // Declared outside the locked block so that the captures are destroyed after unlocking; their
    // destructors may then use this item.
    Work released;
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
        released = std::move(m_work);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        m_work = nullptr;
    }
}

bool DispatchWorkItem::isCancelled() const {
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

std::shared_ptr<DispatchWorkItem> DispatchWorkItem::async(DispatchQueueProtocol& queue, Work work) {
    auto item = std::make_shared<DispatchWorkItem>(std::move(work));
    // The lambda shares ownership, so the item survives even if the caller ignores the returned
    // pointer.
    queue.async([item] { item->perform(); });
    return item;
}

std::shared_ptr<DispatchWorkItem> DispatchWorkItem::asyncAfter(DispatchQueueProtocol& queue,
                                                               TimePoint deadline, Work work) {
    auto item = std::make_shared<DispatchWorkItem>(std::move(work));
    queue.asyncAfter(deadline, [item] { item->perform(); });
    return item;
}

std::shared_ptr<DispatchWorkItem> DispatchWorkItem::asyncAfter(DispatchQueueProtocol& queue,
                                                               Duration delay, Work work) {
    return asyncAfter(queue, queue.now() + delay, std::move(work));
}

}  // namespace platform
