/*
 * Copies a boosted-odds bet between its stored form and its data model, child by child. Reading
 * gives nothing when the combination snapshot is absent, while writing always supplies one. The
 * sport and the comp are optional in both directions.
 */
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartBetDataModel.h"

#include "app/Feature/Deruv/CartFeature/Data/CartBetDataModel.h"

namespace quorva {

std::optional<BoostedOddsCartBetDataModel> BoostedOddsCartBetMapping::dataModel(const CombiBonusCartBetRealmModel& r) {
    // Checked first because the data model holds its combination by value and the dereference
    // below needs one.
    if (!r.combiBonus) return std::nullopt;
    BoostedOddsCartBetDataModel bet;
    bet.id = r.id;
    for (const auto& line : r.offers) {
        // Filled by position: two values of the same type in the wrong order would still compile.
        bet.offers.push_back(OfferBonusDataModel{line.marketId, line.marketBonusId, line.cote, line.match,
                                                 line.pronostic, line.sortOrder, line.indexList, line.outcomePos,
                                                 line.eventId});
    }
    const auto& c = *r.combiBonus;
    bet.combiBonus = BoostedOddsDataModel{c.marketBonusId, c.finTs,    c.bonusPer,     c.coteBefore,
                                          c.coteAfter,     c.tendance, c.compRef,      c.sportRef,
                                          c.indexList,     c.marketTypeId, c.marketTypeLabel};
    if (r.sport) bet.sport = sportsDataModel(*r.sport);
    if (r.comp) bet.comp = compDataModel(*r.comp);
    bet.stake = r.stake;
    return bet;
}

CombiBonusCartBetRealmModel BoostedOddsCartBetMapping::realmModel(const BoostedOddsCartBetDataModel& bet) {
    std::vector<OfferBonusRealmModel> lines;
    lines.reserve(bet.offers.size());
    for (const auto& line : bet.offers) lines.push_back(realmModel(line));
    // An absent sport or comp is passed on as nullopt, not as an empty record. Spelling out the
    // optional type gives both branches of each conditional a common type.
    return CombiBonusCartBetRealmModel(
        bet.id, std::move(lines), realmModel(bet.combiBonus),
        bet.sport ? std::optional<SportsRealmModel>(toRealmModel(*bet.sport)) : std::nullopt,
        bet.comp ? std::optional<CompRealmModel>(toRealmModel(*bet.comp)) : std::nullopt, bet.stake);
}

OfferBonusRealmModel BoostedOddsCartBetMapping::realmModel(const OfferBonusDataModel& l) {
    // Mirrors the field order of dataModel. A field added in one direction only would be lost on a
    // round trip.
    return OfferBonusRealmModel(l.marketId, l.marketBonusId, l.cote, l.match, l.pronostic, l.sortOrder, l.indexList,
                                l.outcomePos, l.eventId);
}

CombiBonusRealmModel BoostedOddsCartBetMapping::realmModel(const BoostedOddsDataModel& c) {
    return CombiBonusRealmModel(c.marketBonusId, c.finTs, c.bonusPer, c.coteBefore, c.coteAfter, c.tendance,
                                c.compRef, c.sportRef, c.indexList, c.marketTypeId, c.marketTypeLabel);
}

}  // namespace quorva
