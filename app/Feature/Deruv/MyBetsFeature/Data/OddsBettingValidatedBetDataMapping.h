#pragma once

#include "app/Data/Source/Store/OddsBettingValidatedBetRealmModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetDomainModel.h"

namespace quorva {

// Optional fields are stored as their undefined values and read back as absent.
class OddsBettingValidatedBetDataMapping {
public:
    static OddsBettingValidatedBetDomainModel mapToDomainModel(const OddsBettingValidatedBetRealmModel& realmModel);
    static OddsBettingValidatedBetRealmModel mapToRealmModel(const OddsBettingValidatedBetDomainModel& bet);
};

}  // namespace quorva
