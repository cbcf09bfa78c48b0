#pragma once

#include "app/Data/Source/Store/CombiBonusValidatedBetRealmModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetDomainModel.h"

namespace quorva {

class BoostedOddsValidatedBetDataMapping {
public:
    // A new stored bet with its result; `finTs` and `bonusPer` stored as undefined when absent.
    static CombiBonusValidatedBetRealmModel mapToRealmModel(const BoostedOddsValidatedBetDomainModel& bet);
};

}  // namespace quorva
