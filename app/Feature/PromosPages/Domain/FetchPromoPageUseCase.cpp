/*
 * Plans the download of the promotion pages on the main queue and plans it again after each
 * failure. A planned task calls the fetch, and a failed fetch raises the attempt count and returns
 * to the planning, which stops at the limit. The plan number tells a task whether it has been
 * replaced. Callbacks hold the object weakly, so a waiting task or download does not keep it
 * alive.
 */
#include "app/Feature/PromosPages/Domain/FetchPromoPageUseCase.h"

namespace quorva {

FetchPromoPageUseCase::FetchPromoPageUseCase(std::shared_ptr<PromosPagesRepositoryProtocol> promosPagesRepository,
                                             std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                             std::shared_ptr<const VersionRepositoryProtocol> versionRepository,
                                             std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                             std::chrono::milliseconds defaultLaunchRetryInterval)
    : m_promosPagesRepository(std::move(promosPagesRepository)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_versionRepository(std::move(versionRepository)),
      m_mainQueue(std::move(mainQueue)),
      m_defaultLaunchRetryInterval(defaultLaunchRetryInterval) {}

void FetchPromoPageUseCase::scheduleFetch() {
    // Raised before the early returns, so a call that plans nothing, for instance with both
    // features switched off, still cancels the task already queued. A download under way is not
    // stopped.
    ++m_planNumber;
    m_hasPendingFetch = false;
    if (m_fetchAttemptsCount >= kMaxAttempts) return;
    // Read again at each planning, retries included. One enabled feature is enough, as match and
    // competition pages come in the same download.
    if (!m_configurationUseCase->isPromosPageCompetitionEnabled() && !m_configurationUseCase->isPromosPageMatchEnabled()) {
        return;
    }
    // With the default 5 s, counts 0 and 1 both give no delay, so the first retry follows at once;
    // count 2 gives 5 s, 3 gives 10 s and 4 gives 15 s.
    const auto delay = m_fetchAttemptsCount == 0 ? std::chrono::milliseconds(0)
                                                 : m_defaultLaunchRetryInterval * (m_fetchAttemptsCount - 1);
    m_hasPendingFetch = true;
    m_mainQueue->asyncAfter(m_mainQueue->now() + delay, [weak = weak_from_this(), plan = m_planNumber] {
        const auto self = weak.lock();
        // A queued task cannot be withdrawn here, so an outdated one still runs and stops at this
        // check.
        if (!self || self->m_planNumber != plan) return;
        self->m_hasPendingFetch = false;
        self->fetch();
    });
}

void FetchPromoPageUseCase::fetch() {
    m_promosPagesRepository->fetchPromosPages(m_versionRepository->appVersion(),
                                              [weak = weak_from_this()](PromosPagesFetchResult result) {
                                                  // Success plans nothing more and leaves the failure
                                                  // count as it is.
                                                  if (result.isSuccess()) return;
                                                  const auto self = weak.lock();
                                                  if (!self) return;
                                                  ++self->m_fetchAttemptsCount;
                                                  self->scheduleFetch();
                                              });
}

}  // namespace quorva
