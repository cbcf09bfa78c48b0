/*
 * Copies a boosted bet field by field into the form my bets keep. The combination id comes from
 * the caller because it is taken from the stored bet, not the shown one.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsValidatedBetDomainMapping.h"

namespace quorva {

std::optional<BoostedOddsValidatedBetDomainModel> BoostedOddsValidatedBetDomainMapping::map(
    const BoostedOddsCartBetDomainModel& bet, std::int64_t marketBonusId) {
    // Checked first, as the winnings are dereferenced below.
    if (!bet.winnings) return std::nullopt;
    BoostedOddsValidatedBetDomainModel model;
    model.id = bet.id;
    model.marketBonusId = marketBonusId;
    model.stake = bet.stake;
    model.winnings = *bet.winnings;
    model.odds = bet.odds;
    model.sport = bet.sport;
    model.comp = bet.comp;
    model.indexList = bet.indexList;
    model.marketTypeId = bet.marketTypeId;
    model.marketTypeLabel = bet.marketTypeLabel;
    model.finTs = bet.finTs;
    model.bonusPer = bet.bonusPer;
    // One outcome for each offer line, in the same order.
    for (const auto& line : bet.offerBonusList) model.outcomes.push_back(line.pronostic);
    return model;
}

}  // namespace quorva
