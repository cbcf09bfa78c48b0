/*
 * Copies a cart bet field by field into the bet model of my bets, computing nothing. The copy is
 * written out by hand, so a field added to both models is carried over only once it is added here.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetDomainMapping.h"

namespace quorva {

// Fields of the result that have no counterpart in the cart bet are not set, and keep the values
// the model gives them.
OddsBettingValidatedBetDomainModel OddsBettingBetDomainMapping::map(const CartBetDomainModel& bet) {
    OddsBettingValidatedBetDomainModel model;
    model.id = bet.id;
    model.marketId = bet.marketId;
    model.eventId = bet.eventId;
    model.eventName = bet.eventName;
    model.indexList = bet.indexList;
    model.marketLabel = bet.marketLabel;
    model.marketType = bet.marketType;
    model.odds = bet.odds;
    model.selectedOutcome = bet.selectedOutcome;
    model.outcomePos = bet.outcomePos;
    model.stake = bet.stake;
    model.winnings = bet.winnings;
    model.startTs = bet.startTs;
    model.finTs = bet.finTs;
    model.sportId = bet.sportId;
    model.sportName = bet.sportName;
    model.compId = bet.compId;
    model.compName = bet.compName;
    model.compFlag = bet.compFlag;
    model.statId = bet.statId;
    model.isBoostEnabled = bet.isBoostEnabled;
    return model;
}

}  // namespace quorva
