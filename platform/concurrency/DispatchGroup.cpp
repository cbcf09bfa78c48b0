/*
 * Counts entered tasks and holds back registered work until the count returns to zero. Work is
 * submitted to its queue after the mutex is released.
 */
#include "platform/concurrency/DispatchGroup.h"

#include <cassert>

namespace platform {

void DispatchGroup::enter() {
    std::lock_guard lock(m_mutex);
    ++m_count;
}

void DispatchGroup::leave() {
    std::vector<std::pair<DispatchQueueProtocol*, Work>> ready;
    {
        std::lock_guard lock(m_mutex);
        assert(m_count > 0 && "DispatchGroup::leave without enter");
        if (m_count == 0) return;
        // With a count of 2, the first leave gives 1 and releases nothing; the second gives 0 and
        // takes the whole waiting list, leaving it empty for the next round.
        if (--m_count == 0) ready.swap(m_waiting);
    }
    for (auto& [queue, work] : ready) queue->async(std::move(work));
}

void DispatchGroup::notify(DispatchQueueProtocol& queue, Work work) {
    {
        std::lock_guard lock(m_mutex);
        if (m_count > 0) {
            m_waiting.emplace_back(&queue, std::move(work));
            return;
        }
    }
    queue.async(std::move(work));
}

std::size_t DispatchGroup::count() const {
    std::lock_guard lock(m_mutex);
    return m_count;
}

}  // namespace platform
