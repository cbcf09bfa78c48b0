#pragma once

#include "app/Data/Source/Store/OddsBettingValidatedBetSlipRealmModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetSlipDomainModel.h"

#include <optional>

namespace quorva {

class OddsBettingValidatedBetSlipDataMapping {
public:
    // None for a stored type other than 0, 1 or 2: such a slip is left out of every read.
    static std::optional<OddsBettingValidatedBetSlipDomainModel> mapToDomainModel(
        const OddsBettingValidatedBetSlipRealmModel& realmModel);
    // A new stored slip with its bets and results, not yet in the store.
    static OddsBettingValidatedBetSlipRealmModel mapToRealmModel(const OddsBettingValidatedBetSlipDomainModel& slip);
};

}  // namespace quorva
