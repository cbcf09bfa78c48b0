/*
 * Converts boosted-odds slips between their domain and stored forms, in both directions. Writing
 * goes through the separate bet and result mappings, while reading handles the bets and their
 * results here, in mapBet. The two directions must cover the same fields, otherwise a value is
 * lost on a save and reload. Bets keep their order both ways.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/BoostedOddsValidatedBetSlipDataMapping.h"

#include "app/Data/Source/Store/RealmUndefinable.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/BoostedOddsValidatedBetDataMapping.h"

namespace quorva {

namespace {

// Reverses BoostedOddsValidatedBetDataMapping::mapToRealmModel, except that the id of the result
// is dropped.
BoostedOddsValidatedBetDomainModel mapBet(const CombiBonusValidatedBetRealmModel& realmModel) {
    BoostedOddsValidatedBetDomainModel bet;
    bet.id = realmModel.id;
    bet.marketBonusId = realmModel.marketBonusId;
    if (realmModel.result) {
        // A stored outcome that maps to no known result leaves the bet without a result; the bet
        // itself is still returned with its other fields.
        if (const auto outcome = outcomeResultFromRawValue(realmModel.result->privateOutcomeResult)) {
            bet.result = ValidatedBetResultDomainModel{std::nullopt, *outcome, realmModel.result->lastUpdated, std::nullopt};
        }
    }
    bet.stake = realmModel.stake;
    bet.winnings = realmModel.winnings;
    bet.odds = realmModel.odds;
    bet.outcomes = realmModel.outcomes;
    bet.sport = realmModel.sport;
    bet.comp = realmModel.comp;
    bet.indexList = realmModel.indexList;
    bet.marketTypeId = realmModel.marketTypeId;
    bet.marketTypeLabel = realmModel.marketTypeLabel;
    // Undefined stored values become absent again here; copied directly, they would look like a
    // real date or percentage.
    bet.finTs = RealmUndefinable<platform::Date>::definedValue(realmModel.finTs);
    bet.bonusPer = RealmUndefinable<std::int64_t>::definedValue(realmModel.bonusPer);
    return bet;
}

}  // namespace

// The result is optional by signature, but this mapping returns a slip for whatever is stored,
// even one with an empty bet list. The odds-betting counterpart does return none, when the slip
// type is unknown.
std::optional<BoostedOddsValidatedBetSlipDomainModel> BoostedOddsValidatedBetSlipDataMapping::mapToDomainModel(
    const CombiBonusValidatedBetSlipRealmModel& realmModel) {
    BoostedOddsValidatedBetSlipDomainModel slip;
    slip.id = realmModel.id;
    slip.validationDate = realmModel.validationDate;
    slip.betList.reserve(realmModel.betList.size());
    for (const auto& bet : realmModel.betList) slip.betList.push_back(mapBet(bet));
    slip.totalWinnings = realmModel.totalWinnings;
    slip.serviceCartUId = realmModel.serviceCartUId;
    slip.isServiceCartValidated = realmModel.isServiceCartValidated;
    return slip;
}

// Builds the whole tree of slip, bets and results by value, so the domain slip is left untouched.
CombiBonusValidatedBetSlipRealmModel BoostedOddsValidatedBetSlipDataMapping::mapToRealmModel(
    const BoostedOddsValidatedBetSlipDomainModel& slip) {
    CombiBonusValidatedBetSlipRealmModel realmModel;
    realmModel.id = slip.id;
    realmModel.betList.reserve(slip.betList.size());
    for (const auto& bet : slip.betList) realmModel.betList.push_back(BoostedOddsValidatedBetDataMapping::mapToRealmModel(bet));
    realmModel.totalWinnings = slip.totalWinnings;
    realmModel.validationDate = slip.validationDate;
    realmModel.serviceCartUId = slip.serviceCartUId;
    realmModel.isServiceCartValidated = slip.isServiceCartValidated;
    return realmModel;
}

}  // namespace quorva
