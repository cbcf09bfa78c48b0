/*
 * Converts a single odds-betting bet between its domain and stored forms. The two functions mirror
 * each other and are called by the slip mapping for each bet of a slip; the result is handed to
 * its own mapping. Optional fields have no empty state in storage, so they are written as
 * undefined values and filtered out again on reading. Winnings are the exception and do not come
 * back as absent.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetDataMapping.h"

#include "app/Data/Source/Store/RealmUndefinable.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetResultDataMapping.h"

namespace quorva {

namespace {

using Integer = RealmUndefinable<std::int64_t>;
using Text = RealmUndefinable<std::string>;
using Instant = RealmUndefinable<platform::Date>;

}  // namespace

OddsBettingValidatedBetDomainModel OddsBettingValidatedBetDataMapping::mapToDomainModel(
    const OddsBettingValidatedBetRealmModel& realmModel) {
    OddsBettingValidatedBetDomainModel bet;
    bet.id = realmModel.id;
    bet.marketId = realmModel.marketId;
    bet.eventId = realmModel.eventId;
    bet.eventName = realmModel.eventName;
    bet.indexList = realmModel.indexList;
    bet.marketLabel = realmModel.marketLabel;
    bet.marketType = realmModel.marketType;
    bet.odds = realmModel.odds;
    bet.selectedOutcome = realmModel.selectedOutcome;
    bet.outcomePos = realmModel.outcomePos;
    bet.stake = realmModel.stake;
    // Always present: a bet saved without winnings reads back the stored -1.0.
    bet.winnings = realmModel.winnings;
    // The start date can be absent and is therefore checked for the undefined value, whereas the
    // end date below is copied as it stands.
    bet.startTs = Instant::definedValue(realmModel.startTs);
    bet.finTs = realmModel.finTs;
    // Comes back empty both when no result was stored and when the stored outcome is not a known
    // one, so the bet then reads as unsettled.
    bet.result = OddsBettingValidatedBetResultDataMapping::mapToDomainModel(realmModel.result);
    // The sport, competition and statistics fields must use the same wrapper type here as when
    // they are written, or an undefined value would pass for a real one.
    bet.sportId = Integer::definedValue(realmModel.sportId);
    bet.sportName = Text::definedValue(realmModel.sportName);
    bet.compId = Integer::definedValue(realmModel.compId);
    bet.compName = Text::definedValue(realmModel.compName);
    bet.compFlag = Text::definedValue(realmModel.compFlag);
    bet.statId = Integer::definedValue(realmModel.statId);
    bet.isBoostEnabled = realmModel.isBoostEnabled;
    return bet;
}

// Fills a new stored object and leaves the domain bet unchanged. A field added here also needs its
// line in mapToDomainModel.
OddsBettingValidatedBetRealmModel OddsBettingValidatedBetDataMapping::mapToRealmModel(
    const OddsBettingValidatedBetDomainModel& bet) {
    OddsBettingValidatedBetRealmModel realmModel;
    realmModel.id = bet.id;
    realmModel.eventId = bet.eventId;
    realmModel.eventName = bet.eventName;
    realmModel.startTs = Instant::valueOrUndefined(bet.startTs);
    realmModel.finTs = bet.finTs;
    realmModel.indexList = bet.indexList;
    realmModel.marketId = bet.marketId;
    realmModel.marketLabel = bet.marketLabel;
    realmModel.marketType = bet.marketType;
    realmModel.odds = bet.odds;
    realmModel.outcomePos = bet.outcomePos;
    realmModel.result = OddsBettingValidatedBetResultDataMapping::mapToRealmModel(bet.result);
    realmModel.selectedOutcome = bet.selectedOutcome;
    realmModel.stake = bet.stake;
    // Absent winnings leave the default of the stored model in place. So a bet without winnings is
    // stored with -1.0 and read back as present with -1.0, while winnings of 12.5 come back as
    // 12.5.
    if (bet.winnings) realmModel.winnings = *bet.winnings;
    realmModel.compId = Integer::valueOrUndefined(bet.compId);
    realmModel.compName = Text::valueOrUndefined(bet.compName);
    realmModel.compFlag = Text::valueOrUndefined(bet.compFlag);
    realmModel.sportId = Integer::valueOrUndefined(bet.sportId);
    realmModel.sportName = Text::valueOrUndefined(bet.sportName);
    realmModel.statId = Integer::valueOrUndefined(bet.statId);
    realmModel.isBoostEnabled = bet.isBoostEnabled;
    return realmModel;
}

}  // namespace quorva
