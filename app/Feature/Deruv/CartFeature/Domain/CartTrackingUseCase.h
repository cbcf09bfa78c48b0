#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The cart's reports through its own repository; a removed selection goes through the sports
// offer's tracking, which the whole app uses for that hit.
class CartTrackingUseCase final : public CartTrackingUseCaseProtocol {
public:
    CartTrackingUseCase(std::shared_ptr<CartTrackingRepositoryProtocol> trackingRepository,
                        std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> oddsBettingTrackingUseCase);

    void trackPage() override;
    void trackCartError(const std::string& message) override;
    void trackStakeKey(std::optional<BetInputKeyType> key) override;
    void trackRemoveFromCart(std::int64_t eventId) override;
    void trackClick(const std::string& section, const std::string& name) override;

private:
    std::shared_ptr<CartTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> m_oddsBettingTrackingUseCase;
};

}  // namespace quorva
