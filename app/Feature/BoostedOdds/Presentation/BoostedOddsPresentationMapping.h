#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsOfferDomainModel.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingData.h"

namespace quorva {

// Boosted odds into what the screens show and send.
class BoostedOddsPresentationMapping {
public:
    // What the analytics hits say about the boosted odds: several sports read "multi_sports",
    // several competitions the localized multi-competition text.
    static BoostedOddsTrackingData trackingData(const BoostedOddsOfferDomainModel& offer);
};

}  // namespace quorva
