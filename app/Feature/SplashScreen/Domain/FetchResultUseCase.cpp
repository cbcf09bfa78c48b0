/*
 * Downloads the results database over and over, each run arming the next: scheduleNextFetch asks
 * nextFetchDelay for the wait and queues refreshResults, which calls scheduleNextFetch again once
 * its download ends, whether it succeeded or failed. The context selects the rule for the wait,
 * and the attempt count, last fetch date and pending item carry the state from one run to the
 * next. Callbacks hold the object weakly, so the loop stops when its owners let it go.
 */
#include "app/Feature/SplashScreen/Domain/FetchResultUseCase.h"

#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"

#include <chrono>

namespace quorva {

FetchResultUseCase::FetchResultUseCase(std::shared_ptr<FetchDBRepositoryProtocol> fetchDBRepository,
                                       std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                       std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository,
                                       std::shared_ptr<UpdateMyBetsUseCaseProtocol> updateMyBetsUseCase,
                                       std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                       double defaultRefreshMinutes, double defaultLaunchRetryInterval)
    : m_fetchDBRepository(std::move(fetchDBRepository)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_serverDateRepository(std::move(serverDateRepository)),
      m_updateMyBetsUseCase(std::move(updateMyBetsUseCase)),
      m_mainQueue(std::move(mainQueue)),
      m_defaultRefreshMinutes(defaultRefreshMinutes),
      m_defaultLaunchRetryInterval(defaultLaunchRetryInterval) {}

void FetchResultUseCase::scheduleNextFetch() {
    cancelPendingFetch();
    // Has to come before the delay is computed, so that the fourth failure already waits by the
    // periodic rule.
    if (m_currentContext == FetchResultContext::launch && m_fetchAttemptsCount == kLaunchAttempts) {
        m_currentContext = FetchResultContext::periodicUpdate;
    }
    const auto delay = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(nextFetchDelay()));
    m_pendingFetch = platform::DispatchWorkItem::asyncAfter(*m_mainQueue, delay, [weakSelf = weak_from_this()] {
        if (const auto self = weakSelf.lock()) self->refreshResults();
    });
}

void FetchResultUseCase::refreshResults() {
    // Taken before the download starts, so the periodic wait counts from the start of the last
    // attempt, even a failed one.
    m_lastFetchDate = m_serverDateRepository->serverNow();
    m_fetchDBRepository->fetchDatabase([weakSelf = weak_from_this()](FetchDBDataResult result) {
        const auto self = weakSelf.lock();
        if (!self) return;
        if (result.isFailure()) {
            ++self->m_fetchAttemptsCount;
        } else {
            self->m_currentContext = FetchResultContext::periodicUpdate;
            self->m_fetchSuccessSubject.send(true);
            if (result.value().modified && self->m_updateMyBetsUseCase) {
                self->m_updateMyBetsUseCase->updateOddsBettingResults();
                self->m_updateMyBetsUseCase->updateBoostedOddsResults();
                self->m_updateMyBetsUseCase->updateTombraSportsResults();
            }
        }
        // Comes last because the next delay depends on the count and context set above.
        self->scheduleNextFetch();
    });
}

double FetchResultUseCase::nextFetchDelay() const {
    if (m_currentContext == FetchResultContext::launch) {
        // With an interval of 5, counts 1, 2 and 3 give 0, 5 and 10 seconds; count 0 has its own
        // case because the formula would give -5.
        return m_fetchAttemptsCount == 0 ? 0 : m_defaultLaunchRetryInterval * (m_fetchAttemptsCount - 1);
    }
    if (!m_lastFetchDate) return 0;
    return remainingRefreshDelay(m_lastFetchDate, m_serverDateRepository->serverNow(),
                                 m_configurationUseCase->sqliteResRefreshMinutes(), m_defaultRefreshMinutes);
}

void FetchResultUseCase::cancelPendingFetch() {
    if (m_pendingFetch) m_pendingFetch->cancel();
    m_pendingFetch.reset();
}

}  // namespace quorva
