#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingData.h"

#include <string>
#include <vector>

namespace quorva {

// The hits of the boosted-odds screen, its sport filter and its cart changes.
class BoostedOddsTrackingRepositoryProtocol {
public:
    virtual ~BoostedOddsTrackingRepositoryProtocol() = default;
    virtual void trackPage() = 0;
    // Sport names, or the single "tous_sports".
    virtual void trackSportsFilter(const std::vector<std::string>& sports) = 0;
    virtual void trackAddToCart(const BoostedOddsTrackingData& trackingData, BoostedOddsTrackingPage page) = 0;
    virtual void trackRemoveFromCart(const BoostedOddsTrackingData& trackingData, BoostedOddsTrackingPage page) = 0;
    // The empty list's button to the home page.
    virtual void trackGoToHome() = 0;
};

}  // namespace quorva
