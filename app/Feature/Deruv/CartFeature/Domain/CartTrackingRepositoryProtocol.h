#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BetInputKeyType.h"
#include "app/Feature/Deruv/CartFeature/Domain/GeneratedCodeTrackingModel.h"

#include <string>

namespace quorva {

// The cart's hits to web analytics.
class CartTrackingRepositoryProtocol {
public:
    virtual ~CartTrackingRepositoryProtocol() = default;
    virtual void trackPage() = 0;
    virtual void trackCartError(const std::string& message) = 0;
    // The key that ended a stake entry.
    virtual void trackStakeKey(BetInputKeyType key) = 0;
    // A slip made from a cart got its code request.
    virtual void trackGeneratedQRCode(const GeneratedCodeTrackingModel& betSlip) = 0;
    // A deletion or a bet-type choice in one section of the cart screen.
    virtual void trackClick(const std::string& section, const std::string& name) = 0;
};

}  // namespace quorva
