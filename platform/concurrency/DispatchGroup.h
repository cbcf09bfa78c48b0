#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

// Counts tasks in flight; work registered with notify runs once the count is back
// at zero. Any thread may enter, leave or register.
class DispatchGroup {
public:
    DispatchGroup() = default;
    DispatchGroup(const DispatchGroup&) = delete;
    DispatchGroup& operator=(const DispatchGroup&) = delete;

    void enter();
    // A leave without its enter is a programming error; the count never goes below zero.
    void leave();

    // Submits the work to the queue when the count reaches zero, or at once when it is
    // zero already; each registration runs once. The queue must outlive the wait.
    void notify(DispatchQueueProtocol& queue, Work work);

    std::size_t count() const;

private:
    mutable std::mutex m_mutex;
    std::size_t m_count = 0;
    std::vector<std::pair<DispatchQueueProtocol*, Work>> m_waiting;
};

}  // namespace platform
