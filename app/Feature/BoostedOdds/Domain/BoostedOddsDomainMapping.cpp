/*
 * Copies a boosted odds and its lines from the data layer's model into the screens' model. It adds
 * the one thing the source model lacks, the selected flag, from the ids the caller passes, so it
 * needs no access to the cart.
 */
#include "app/Feature/BoostedOdds/Domain/BoostedOddsDomainMapping.h"

namespace quorva {

BoostedOddsOfferDomainModel BoostedOddsDomainMapping::map(const BoostedOddsOfferDataModel& offer,
                                                          const std::unordered_set<std::int64_t>& selectedIds) {
    // Filled by position, so the order must follow the fields of BoostedOddsOfferDomainModel.
    // Swapping two neighbours of the same type, such as compRef and sportRef, would still compile.
    // The last braces leave the lines empty for the loop below.
    BoostedOddsOfferDomainModel model{offer.marketBonusId,
                                      offer.finTs,
                                      offer.bonusPer,
                                      offer.coteBefore,
                                      offer.coteAfter,
                                      offer.compRef,
                                      offer.sportRef,
                                      offer.indexList,
                                      offer.boostedOddsMarketTypeId,
                                      offer.boostedOddsMarketTypeLabel,
                                      offer.comp,
                                      offer.compFlag,
                                      offer.sport,
                                      selectedIds.count(offer.marketBonusId) > 0,
                                      {}};
    model.offers.reserve(offer.offers.size());
    for (const auto& line : offer.offers) {
        // Also filled by position; the lines keep their order.
        model.offers.push_back({line.cote, line.match, line.pronostic, line.sortOrder, line.sportId});
    }
    return model;
}

}  // namespace quorva
