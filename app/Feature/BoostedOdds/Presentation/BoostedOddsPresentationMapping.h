#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsOfferDomainModel.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingData.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsRow.h"

#include <string>
#include <vector>

namespace quorva {

// Boosted odds into what the screens show and send.
class BoostedOddsPresentationMapping {
public:
    // A boosted odd's section rows: header, one line per selection, footer, separator.
    static std::vector<BoostedOddsRow> rows(const BoostedOddsOfferDomainModel& offer, bool showSeeAll);
    static BoostedOddsOfferHeaderUIModel header(const BoostedOddsOfferDomainModel& offer, bool showSeeAll);
    static BoostedOddsOfferFooterUIModel footer(const BoostedOddsOfferDomainModel& offer);
    // What the analytics hits say about the boosted odds: several sports read "multi_sports",
    // several competitions the localized multi-competition text.
    static BoostedOddsTrackingData trackingData(const BoostedOddsOfferDomainModel& offer);
    // Whole odds from 10 up without decimals ("1 234"), others with two ("1,50").
    static std::string oddsText(double odds);
};

}  // namespace quorva
