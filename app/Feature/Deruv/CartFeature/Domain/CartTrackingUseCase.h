#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BetInputKeyType.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/OddsBettingTrackingUseCaseProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// What the cart screen reports: the page, the error shown, the key ending a stake entry and a
// removed selection.
class CartTrackingUseCase {
public:
    CartTrackingUseCase(std::shared_ptr<CartTrackingRepositoryProtocol> trackingRepository,
                        std::shared_ptr<OddsBettingTrackingUseCaseProtocol> oddsBettingTrackingUseCase);

    void trackPage();
    void trackCartError(const std::string& message);
    // Nothing is sent without a key (an entry ended by a tap elsewhere).
    void trackStakeKey(std::optional<BetInputKeyType> key);
    void trackRemoveFromCart(std::int64_t eventId);
    // Sections "mes_selections" (the odds-betting cart) and "cotes_boostees".
    void trackClick(const std::string& section, const std::string& name);

private:
    std::shared_ptr<CartTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<OddsBettingTrackingUseCaseProtocol> m_oddsBettingTrackingUseCase;
};

}  // namespace quorva
