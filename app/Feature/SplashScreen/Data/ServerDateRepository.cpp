/*
 * Learns how far the device's clock is from the server's and corrects the device's time by that
 * offset. A successful fetch stores the offset, marks it known, runs the actions that waited for
 * it and then calls the completion. The offset and the flag are atomics, while the waiting list is
 * guarded by a mutex.
 */
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"

#include "app/Utils/Logging/DLog.h"

#include <chrono>

namespace quorva {

ServerDateRepository::ServerDateRepository(std::shared_ptr<ServerDateDataSourceProtocol> serverDateDataSource,
                                           std::shared_ptr<const platform::ClockProtocol> clock)
    : m_serverDateDataSource(std::move(serverDateDataSource)), m_clock(std::move(clock)) {}

std::shared_ptr<platform::HttpTask> ServerDateRepository::retrieveServerTime(
    std::function<void(ServerDateResult)> completion) {
    std::weak_ptr<ServerDateRepository> weakSelf = weak_from_this();
    return m_serverDateDataSource->retrieveServerTime(
        [weakSelf, completion = std::move(completion)](ServerDateResult result) {
            auto self = weakSelf.lock();
            if (result.isSuccess() && self) {
                const double device =
                    std::chrono::duration<double>(self->m_clock->date().time_since_epoch()).count();
                // With the server at 1000 and the device at 940.5 the offset is 59.5; a device
                // running ahead gives a negative one.
                const double delta = static_cast<double>(result.value()) - device;
                // Stored before the flag is raised, so a reader that finds m_isKnown true also
                // finds a fetched offset.
                self->m_timeDelta = delta;
                std::vector<std::function<void()>> waiting;
                {
                    // whenTimeDeltaKnown tests the flag under the same lock, so an action is
                    // either in the list taken here or sees the flag and runs at once; none is
                    // left behind.
                    const std::lock_guard lock(self->m_waitingMutex);
                    self->m_isKnown = true;
                    waiting.swap(self->m_waiting);
                }
                DLog::info("Time Delta: " + std::to_string(delta),
                           LogCallSite{__FILE__, "retrieveServerTime(completion:)", static_cast<std::uint32_t>(__LINE__)});
                // Run after the lock is released, so an action may itself call whenTimeDeltaKnown
                // without deadlock.
                for (auto& action : waiting) action();
            }
            // Reached on failure too, and when the repository is gone; a failure leaves an earlier
            // offset in place.
            completion(std::move(result));
        });
}

std::optional<platform::Duration> ServerDateRepository::knownTimeDelta() const {
    if (!m_isKnown.load()) return std::nullopt;
    return std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(m_timeDelta.load()));
}

void ServerDateRepository::whenTimeDeltaKnown(std::function<void()> action) const {
    {
        const std::lock_guard lock(m_waitingMutex);
        if (!m_isKnown.load()) {
            m_waiting.push_back(std::move(action));
            return;
        }
    }
    action();
}

platform::Date ServerDateRepository::serverNow() const {
    return m_clock->date() + std::chrono::duration_cast<platform::Date::duration>(
                                 std::chrono::duration<double>(m_timeDelta.load()));
}

}  // namespace quorva
