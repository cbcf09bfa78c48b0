/*
 * Turns a boosted odd from the domain into the row models of its list section and into its
 * tracking data. rows puts the section together from header, selection lines, footer and
 * separator, and the footer takes the tracking data along so that a later tap can report it.
 * Special ids in the sport and competition references mark offers that span several of them, and
 * fixed texts then replace the single names.
 */
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresentationMapping.h"

#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/core/DateFormatter.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

namespace {

bool isMultiSport(const BoostedOddsOfferDomainModel& offer) {
    return offer.sportRef == ZNTWidgetCommon::AppConstants::multiSportsId;
}

bool isMultiCompetition(const BoostedOddsOfferDomainModel& offer) {
    return offer.compRef == ZNTWidgetCommon::AppConstants::multiCompetitionsId;
}

std::string competitionText(const BoostedOddsOfferDomainModel& offer) {
    return isMultiCompetition(offer) ? R::string::boostedOdds::boostedoddsHeaderMulticompet() : offer.comp;
}

}  // namespace

// Odds that formatOdds gives no text for become an empty string.
std::string BoostedOddsPresentationMapping::oddsText(double odds) { return OutcomeUIModel::formatOdds(odds).value_or(""); }

// The order of the rows is a contract: BoostedOddsPresenter::footerIndexPath takes the second row
// from the end as the footer. An offer with 3 selections gives 6 rows, with the header at 0, the
// lines at 1 to 3, the footer at 4 and the separator at 5.
std::vector<BoostedOddsRow> BoostedOddsPresentationMapping::rows(const BoostedOddsOfferDomainModel& offer, bool showSeeAll) {
    std::vector<BoostedOddsRow> rows;
    rows.reserve(offer.offers.size() + 3);
    rows.emplace_back(header(offer, showSeeAll));
    for (const auto& line : offer.offers) {
        // Each line carries its own sportId, while header and footer use the offer's sportRef; in
        // a multi-sport offer these can differ.
        rows.emplace_back(
            BoostedOddsOfferBonusUIModel{offer.marketBonusId, line.match, line.pronostic, oddsText(line.cote), line.sportId});
    }
    rows.emplace_back(footer(offer));
    rows.emplace_back(SeparatorUIModel{offer.marketBonusId});
    return rows;
}

BoostedOddsOfferHeaderUIModel BoostedOddsPresentationMapping::header(const BoostedOddsOfferDomainModel& offer,
                                                                    bool showSeeAll) {
    const auto& endFormatter = ZNTDesignSystem::DateFormatter::dayMonthHourMinute();
    return {
        offer.marketBonusId,
        isMultiSport(offer) ? R::string::boostedOdds::boostedoddsHeaderMultisport() : offer.sport,
        competitionText(offer),
        offer.compFlag,
        offer.sportRef,
        R::string::boostedOdds::boostedoddsHeaderDescription(offer.indexList, endFormatter.string(offer.finTs)),
        showSeeAll ? std::optional(R::string::boostedOdds::boostedoddsHeaderSeeAll()) : std::nullopt,
        offer.boostedOddsMarketTypeLabel,
    };
}

BoostedOddsOfferFooterUIModel BoostedOddsPresentationMapping::footer(const BoostedOddsOfferDomainModel& offer) {
    return {
        offer.marketBonusId,
        offer.sportRef,
        oddsText(offer.coteBefore),
        oddsText(offer.coteAfter),
        R::string::boostedOdds::boostedoddsFooterBonus(offer.bonusPer),
        offer.isSelected,
        trackingData(offer),
    };
}

// Several sports are reported under a fixed key, unlike the header, which shows a text from the
// resources. The last value is the number of selections, so an offer with 3 lines sends 3.
BoostedOddsTrackingData BoostedOddsPresentationMapping::trackingData(const BoostedOddsOfferDomainModel& offer) {
    return {
        isMultiSport(offer) ? std::string("multi_sports") : offer.sport,
        competitionText(offer),
        offer.boostedOddsMarketTypeLabel,
        static_cast<std::int64_t>(offer.offers.size()),
    };
}

}  // namespace quorva
