/*
 * Declares the domain-side step between whoever reports a click and the repository that sends it;
 * it shares ownership of that repository and keeps no state of its own.
 */
#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingRepositoryProtocol.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

class FloatingButtonTrackingUseCase final : public FloatingButtonTrackingUseCaseProtocol {
public:
    explicit FloatingButtonTrackingUseCase(std::shared_ptr<FloatingButtonTrackingRepositoryProtocol> trackingRepository);

    void trackClick(CartOrigin origin) override;

private:
    std::shared_ptr<FloatingButtonTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
