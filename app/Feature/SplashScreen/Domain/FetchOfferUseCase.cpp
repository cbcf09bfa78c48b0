/*
 * Downloads the offer database at start-up and then periodically, and brings the data that depends
 * on it up to date when it has changed. fetchOffer reports to its caller, while refreshOffer works
 * silently and calls scheduleNextFetch, whose timer leads back to refreshOffer. Both stamp
 * m_lastFetchDate, from which the next delay is computed. Callbacks hold the use case weakly, so a
 * pending timer or download does not keep it alive.
 */
#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"

#include <algorithm>
#include <chrono>

namespace quorva {

double remainingRefreshDelay(std::optional<platform::Date> lastFetchDate, platform::Date serverNow,
                             std::int64_t minutes, double defaultMinutes) {
    if (!lastFetchDate) return 0;
    // Periods beyond a year are taken as a year: far enough, and no overflow.
    constexpr double kLongestMinutes = 365.0 * 24 * 60;
    // With minutes at 5 and the last fetch 120 seconds ago, 300 - 120 leaves 180 seconds; with
    // minutes at 0 the default takes its place.
    const double period = std::min(minutes < 1 ? defaultMinutes : static_cast<double>(minutes), kLongestMinutes) * 60;
    const double elapsed = std::chrono::duration<double>(serverNow - *lastFetchDate).count();
    const double remaining = period - elapsed;
    // Also catches a period that is already over, so the delay is never negative.
    return remaining < 1 ? 0 : remaining;
}

FetchOfferUseCase::FetchOfferUseCase(std::shared_ptr<FetchDBRepositoryProtocol> fetchDBRepository,
                                     std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                     std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository,
                                     std::shared_ptr<UpdateCartUseCaseProtocol> updateCartUseCase,
                                     std::shared_ptr<BoostedOddsRepositoryProtocol> boostedOddsRepository,
                                     std::shared_ptr<InfoRepositoryProtocol> infoRepository,
                                     std::shared_ptr<FavoriteEventsUpdaterProtocol> favoriteEventsUseCase,
                                     std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                     double defaultRefreshMinutes)
    : m_fetchDBRepository(std::move(fetchDBRepository)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_serverDateRepository(std::move(serverDateRepository)),
      m_updateCartUseCase(std::move(updateCartUseCase)),
      m_boostedOddsRepository(std::move(boostedOddsRepository)),
      m_infoRepository(std::move(infoRepository)),
      m_favoriteEventsUseCase(std::move(favoriteEventsUseCase)),
      m_mainQueue(std::move(mainQueue)),
      m_defaultRefreshMinutes(defaultRefreshMinutes) {}

void FetchOfferUseCase::fetchOffer(std::function<void(FetchOfferResult)> completion) {
    // Stamped before the result is known, so a failed download also begins a new period and is not
    // repeated at once.
    m_lastFetchDate = m_serverDateRepository->serverNow();
    m_fetchDBRepository->fetchDatabase([weakSelf = weak_from_this(),
                                        completion = std::move(completion)](FetchDBDataResult result) {
        const auto self = weakSelf.lock();
        if (result.isFailure()) {
            completion(platform::err(result.error()));
            return;
        }
        // The dependent data is updated before the completion runs, so the caller continues with
        // the new offer. If the use case is gone, this step is skipped but the completion still
        // gets its result.
        if (self && result.value().modified) self->onOfferUpdated();
        completion(platform::ok());
        if (self) self->m_fetchSuccessSubject.send(true);
    });
}

void FetchOfferUseCase::scheduleNextFetch() {
    // Drops the earlier timer first, so repeated calls leave one armed and not several chains of
    // downloads.
    cancelPendingFetch();
    const auto delay = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(nextFetchDelay()));
    m_pendingFetch = platform::DispatchWorkItem::asyncAfter(*m_mainQueue, delay, [weakSelf = weak_from_this()] {
        if (const auto self = weakSelf.lock()) self->refreshOffer();
    });
}

void FetchOfferUseCase::refreshOffer() {
    m_lastFetchDate = m_serverDateRepository->serverNow();
    m_fetchDBRepository->fetchDatabase([weakSelf = weak_from_this()](FetchDBDataResult result) {
        const auto self = weakSelf.lock();
        if (!self) return;
        // Periodic failures are silent: the next period tries again.
        if (result.isSuccess() && result.value().modified) self->onOfferUpdated();
        // Rearmed after the answer, so the chain does not overlap itself. The time spent counts: a
        // 5-minute period with a 20-second download leaves 280 seconds.
        self->scheduleNextFetch();
    });
}

double FetchOfferUseCase::nextFetchDelay() const {
    // With no recorded fetch the delay is 0, so scheduleNextFetch queues a download right away.
    if (!m_lastFetchDate) return 0;
    return remainingRefreshDelay(m_lastFetchDate, m_serverDateRepository->serverNow(),
                                 m_configurationUseCase->sqliteOfferRefreshMinutes(), m_defaultRefreshMinutes);
}

// Both download paths call this when the result is marked modified; an unchanged database leaves
// the carts and caches as they are.
void FetchOfferUseCase::onOfferUpdated() {
    if (m_updateCartUseCase) {
        m_updateCartUseCase->updateCart();
        m_updateCartUseCase->updateBoostedOddsCart();
    }
    if (m_boostedOddsRepository) m_boostedOddsRepository->clearCaches();
    if (m_infoRepository) m_infoRepository->clearInfoData();
    if (m_favoriteEventsUseCase) m_favoriteEventsUseCase->updateFavoriteEvents();
}

void FetchOfferUseCase::cancelPendingFetch() {
    if (m_pendingFetch) m_pendingFetch->cancel();
    // Reset as well as cancelled, because hasPendingFetch tests the pointer alone.
    m_pendingFetch.reset();
}

}  // namespace quorva
