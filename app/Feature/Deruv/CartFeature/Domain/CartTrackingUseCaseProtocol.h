#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BetInputKeyType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// What the cart screen reports: the page, the error shown, the key ending a stake entry and a
// removed selection.
class CartTrackingUseCaseProtocol {
public:
    virtual ~CartTrackingUseCaseProtocol() = default;
    virtual void trackPage() = 0;
    virtual void trackCartError(const std::string& message) = 0;
    // Nothing is sent without a key (an entry ended by a tap elsewhere).
    virtual void trackStakeKey(std::optional<BetInputKeyType> key) = 0;
    // The offer's removal hit; nothing when the event left the offer.
    virtual void trackRemoveFromCart(std::int64_t eventId) = 0;
    // Sections "mes_selections" (the odds-betting cart) and "cotes_boostees".
    virtual void trackClick(const std::string& section, const std::string& name) = 0;
};

}  // namespace quorva
