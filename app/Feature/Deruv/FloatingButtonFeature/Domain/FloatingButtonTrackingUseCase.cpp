/*
 * Forwards each click unchanged to the tracking repository, which decides whether the origin
 * yields a hit.
 */
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingUseCase.h"

namespace quorva {

FloatingButtonTrackingUseCase::FloatingButtonTrackingUseCase(
    std::shared_ptr<FloatingButtonTrackingRepositoryProtocol> trackingRepository)
    : m_trackingRepository(std::move(trackingRepository)) {}

void FloatingButtonTrackingUseCase::trackClick(CartOrigin origin) { m_trackingRepository->trackClick(origin); }

}  // namespace quorva
