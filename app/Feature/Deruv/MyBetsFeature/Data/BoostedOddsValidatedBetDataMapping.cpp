/*
 * Copies a boosted-odds bet into its stored form field by field, leaving the result to its own
 * mapping. The way back is mapBet in the slip mapping, so a field added on one side has to be
 * added on the other as well.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/BoostedOddsValidatedBetDataMapping.h"

#include "app/Data/Source/Store/RealmUndefinable.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/BoostedOddsValidatedBetResultDataMapping.h"

namespace quorva {

CombiBonusValidatedBetRealmModel BoostedOddsValidatedBetDataMapping::mapToRealmModel(
    const BoostedOddsValidatedBetDomainModel& bet) {
    CombiBonusValidatedBetRealmModel realmModel;
    realmModel.id = bet.id;
    // Stays empty when the bet has no result.
    realmModel.result = BoostedOddsValidatedBetResultDataMapping::mapToRealmModel(bet.result);
    realmModel.stake = bet.stake;
    realmModel.winnings = bet.winnings;
    realmModel.odds = bet.odds;
    realmModel.outcomes = bet.outcomes;
    realmModel.sport = bet.sport;
    realmModel.comp = bet.comp;
    realmModel.indexList = bet.indexList;
    realmModel.marketBonusId = bet.marketBonusId;
    realmModel.marketTypeId = bet.marketTypeId;
    realmModel.marketTypeLabel = bet.marketTypeLabel;
    // An absent date or percentage is written as an undefined value, which mapBet turns back into
    // an absent one with definedValue.
    realmModel.finTs = RealmUndefinable<platform::Date>::valueOrUndefined(bet.finTs);
    realmModel.bonusPer = RealmUndefinable<std::int64_t>::valueOrUndefined(bet.bonusPer);
    return realmModel;
}

}  // namespace quorva
