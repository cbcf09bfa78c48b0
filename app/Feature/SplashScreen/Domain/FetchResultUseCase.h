#pragma once

#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/SplashScreen/Domain/UpdateMyBetsUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/concurrency/DispatchWorkItem.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "platform/reactive/Publisher.h"

#include <memory>
#include <optional>

namespace quorva {

enum class FetchResultContext { launch, periodicUpdate };

class FetchResultUseCaseProtocol {
public:
    virtual ~FetchResultUseCaseProtocol() = default;

    // Cancels the pending download and arms the next one for the current context.
    virtual void scheduleNextFetch() = 0;
    // One download, then rearm.
    virtual void refreshResults() = 0;
    // Seconds until the next download.
    virtual double nextFetchDelay() const = 0;

    // False, then true after every successful download.
    virtual platform::Publisher<bool> fetchSuccessPublisher() const = 0;
    virtual bool hasPendingFetch() const = 0;
    // For the application delegate, on return to the foreground.
    virtual void cancelPendingFetch() = 0;
    virtual FetchResultContext currentContext() const = 0;
    virtual void setCurrentContext(FetchResultContext context) = 0;
    virtual int fetchAttemptsCount() const = 0;
    virtual void setFetchAttemptsCount(int count) = 0;
    virtual std::optional<platform::Date> lastFetchDate() const = 0;
    virtual void setLastFetchDate(std::optional<platform::Date> date) = 0;
};

// Keeps the results database fresh: quick retries at launch (0, 0, 5 and 10 seconds after each
// failure), then one download every "sqlite_resRefreshMinutes" minutes. Used from the main
// queue only.
class FetchResultUseCase final : public FetchResultUseCaseProtocol,
                                 public std::enable_shared_from_this<FetchResultUseCase> {
public:
    // The my-bets update may be null while its subsystem is not wired; it is then skipped.
    FetchResultUseCase(std::shared_ptr<FetchDBRepositoryProtocol> fetchDBRepository,
                       std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                       std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository,
                       std::shared_ptr<UpdateMyBetsUseCaseProtocol> updateMyBetsUseCase,
                       std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, double defaultRefreshMinutes = 10,
                       double defaultLaunchRetryInterval = 5);

    void scheduleNextFetch() override;
    void refreshResults() override;
    double nextFetchDelay() const override;

    platform::Publisher<bool> fetchSuccessPublisher() const override { return m_fetchSuccessSubject.publisher(); }
    bool hasPendingFetch() const override { return m_pendingFetch != nullptr; }
    void cancelPendingFetch() override;
    FetchResultContext currentContext() const override { return m_currentContext; }
    void setCurrentContext(FetchResultContext context) override { m_currentContext = context; }
    int fetchAttemptsCount() const override { return m_fetchAttemptsCount; }
    void setFetchAttemptsCount(int count) override { m_fetchAttemptsCount = count; }
    std::optional<platform::Date> lastFetchDate() const override { return m_lastFetchDate; }
    void setLastFetchDate(std::optional<platform::Date> date) override { m_lastFetchDate = date; }

    // Failures in the launch context after which the periodic rule takes over.
    static constexpr int kLaunchAttempts = 4;

private:
    std::shared_ptr<FetchDBRepositoryProtocol> m_fetchDBRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<const ServerDateRepositoryProtocol> m_serverDateRepository;
    std::shared_ptr<UpdateMyBetsUseCaseProtocol> m_updateMyBetsUseCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<platform::DispatchWorkItem> m_pendingFetch;
    FetchResultContext m_currentContext = FetchResultContext::launch;
    int m_fetchAttemptsCount = 0;
    std::optional<platform::Date> m_lastFetchDate;
    double m_defaultRefreshMinutes;
    double m_defaultLaunchRetryInterval;
    platform::CurrentValueSubject<bool> m_fetchSuccessSubject{false};
};

}  // namespace quorva
