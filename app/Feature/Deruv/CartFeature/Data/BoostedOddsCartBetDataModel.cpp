#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartBetDataModel.h"

#include "app/Feature/Deruv/CartFeature/Data/CartBetDataModel.h"

namespace quorva {

std::optional<BoostedOddsCartBetDataModel> BoostedOddsCartBetMapping::dataModel(const CombiBonusCartBetRealmModel& r) {
    if (!r.combiBonus) return std::nullopt;
    BoostedOddsCartBetDataModel bet;
    bet.id = r.id;
    for (const auto& line : r.offers) {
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
    for (const auto& l : bet.offers) {
        lines.emplace_back(l.marketId, l.marketBonusId, l.cote, l.match, l.pronostic, l.sortOrder, l.indexList,
                           l.outcomePos, l.eventId);
    }
    const auto& c = bet.combiBonus;
    return CombiBonusCartBetRealmModel(
        bet.id, std::move(lines),
        CombiBonusRealmModel(c.marketBonusId, c.finTs, c.bonusPer, c.coteBefore, c.coteAfter, c.tendance, c.compRef,
                             c.sportRef, c.indexList, c.marketTypeId, c.marketTypeLabel),
        bet.sport ? std::optional<SportsRealmModel>(toRealmModel(*bet.sport)) : std::nullopt,
        bet.comp ? std::optional<CompRealmModel>(toRealmModel(*bet.comp)) : std::nullopt, bet.stake);
}

}  // namespace quorva
