/*
 * Gives a bet its status in two steps: a known result decides first, and without one the attached
 * live score does. A finished match without a result stays finishedWithoutResult, since a score
 * settles nothing here.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetDomainModel.h"

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRules.h"

namespace quorva {

BetStatus OddsBettingValidatedBetDomainModel::status() const {
    if (auto settled = ValidatedBetSlipRules::status(result)) return *settled;
    if (!livescore) return BetStatus::ongoing;
    switch (livescore->status) {
    case LivescoreEventStatus::ongoing: return BetStatus::ongoing;
    case LivescoreEventStatus::live: return BetStatus::live;
    case LivescoreEventStatus::finished: return BetStatus::finishedWithoutResult;
    }
    return BetStatus::ongoing;
}

}  // namespace quorva
