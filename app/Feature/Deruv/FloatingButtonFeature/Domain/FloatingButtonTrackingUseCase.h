#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingRepositoryProtocol.h"

#include <memory>

namespace quorva {

class FloatingButtonTrackingUseCase {
public:
    explicit FloatingButtonTrackingUseCase(std::shared_ptr<FloatingButtonTrackingRepositoryProtocol> trackingRepository);

    void trackClick(CartOrigin origin);

private:
    std::shared_ptr<FloatingButtonTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
