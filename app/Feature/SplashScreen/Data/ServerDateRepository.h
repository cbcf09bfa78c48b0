#pragma once

#include "app/Data/Source/Store/ServerCorrectedTimeProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateDataSource.h"
#include "platform/core/Clock.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace quorva {

class ServerDateRepositoryProtocol {
public:
    virtual ~ServerDateRepositoryProtocol() = default;
    // Seconds to add to the device's clock to get the server's; 0 until a fetch succeeded.
    virtual double timeDelta() const = 0;
    virtual std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)> completion) = 0;
    // The device's time corrected by timeDelta.
    virtual platform::Date serverNow() const = 0;
};

class ServerDateRepository final : public ServerDateRepositoryProtocol,
                                   public ServerCorrectedTimeProtocol,
                                   public std::enable_shared_from_this<ServerDateRepository> {
public:
    ServerDateRepository(std::shared_ptr<ServerDateDataSourceProtocol> serverDateDataSource,
                         std::shared_ptr<const platform::ClockProtocol> clock);

    double timeDelta() const override { return m_timeDelta.load(); }
    std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)> completion) override;
    platform::Date serverNow() const override;
    // Absent until a fetch succeeded in this run, so time-critical clean-ups can wait for it.
    std::optional<platform::Duration> knownTimeDelta() const override;
    void whenTimeDeltaKnown(std::function<void()> action) const override;

private:
    std::atomic<double> m_timeDelta{0.0};
    std::atomic<bool> m_isKnown{false};
    // Actions waiting for the first known offset.
    mutable std::mutex m_waitingMutex;
    mutable std::vector<std::function<void()>> m_waiting;
    std::shared_ptr<ServerDateDataSourceProtocol> m_serverDateDataSource;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
};

}  // namespace quorva
