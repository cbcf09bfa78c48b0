/*
 * Starts three requests at launch; only the offer download decides when to hand over.
 */
#include "app/DependencyInjection/StartupStandIn.h"

namespace quorva {

void StartupStandIn::run(std::function<void()> handOver) {
    m_serverTimeTask = m_serverDateUseCase->retrieveServerTime([](ServerDateResult) {});
    m_fetchResultUseCase->scheduleNextFetch();
    // The captured self keeps this object alive until the download ends.
    m_fetchOfferUseCase->fetchOffer([self = shared_from_this(), handOver = std::move(handOver)](FetchOfferResult) {
        self->m_fetchOfferUseCase->scheduleNextFetch();
        if (handOver) handOver();
    });
}

}  // namespace quorva
