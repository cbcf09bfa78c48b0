/*
 * Takes a combination's status from its result alone, falling back to ongoing while the rules give
 * none.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetDomainModel.h"

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRules.h"

namespace quorva {

BetStatus BoostedOddsValidatedBetDomainModel::status() const {
    return ValidatedBetSlipRules::status(result).value_or(BetStatus::ongoing);
}

}  // namespace quorva
