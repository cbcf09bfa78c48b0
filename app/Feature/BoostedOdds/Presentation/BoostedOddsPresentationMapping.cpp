#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresentationMapping.h"

#include "app/Utils/Resources/R.h"

#include "widgetshared/AppConstants.h"

namespace quorva {

BoostedOddsTrackingData BoostedOddsPresentationMapping::trackingData(const BoostedOddsOfferDomainModel& offer) {
    return {
        offer.sportRef == ZNTWidgetCommon::AppConstants::multiSportsId ? std::string("multi_sports") : offer.sport,
        offer.compRef == ZNTWidgetCommon::AppConstants::multiCompetitionsId
            ? R::string::boostedOdds::boostedoddsHeaderMulticompet()
            : offer.comp,
        offer.boostedOddsMarketTypeLabel,
        static_cast<std::int64_t>(offer.offers.size()),
    };
}

}  // namespace quorva
