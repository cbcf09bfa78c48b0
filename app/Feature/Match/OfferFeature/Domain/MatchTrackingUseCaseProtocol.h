#pragma once

#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Match/OfferFeature/Data/MatchTrackingRepositoryProtocol.h"
#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"

#include <cstdint>
#include <memory>

namespace quorva {

// What the match presenters track: the page hits, and the bet-slip additions and removals
// made on the match page.
class MatchTrackingUseCaseProtocol {
public:
    virtual ~MatchTrackingUseCaseProtocol() = default;
    virtual MatchTrackingRepositoryProtocol& trackingRepository() = 0;
    // Where the tap on the regulator notice is tracked.
    virtual std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository() = 0;
    virtual void trackMatchPage(const EventDomainModel& event, std::int64_t favoriteMarketTypeCount) = 0;
    // Chapter "market_favoris" when the market's type is a favourite.
    virtual void trackOutcomeSelection(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded) = 0;
};

}  // namespace quorva
