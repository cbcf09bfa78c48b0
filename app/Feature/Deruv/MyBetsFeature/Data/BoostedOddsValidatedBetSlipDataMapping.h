#pragma once

#include "app/Data/Source/Store/CombiBonusValidatedBetSlipRealmModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetSlipDomainModel.h"

#include <optional>

namespace quorva {

class BoostedOddsValidatedBetSlipDataMapping {
public:
    // Bets and results are read here too; a result reads back without id nor score, and only
    // when its stored outcome is 0, 1 or 2.
    static std::optional<BoostedOddsValidatedBetSlipDomainModel> mapToDomainModel(
        const CombiBonusValidatedBetSlipRealmModel& realmModel);
    // A new stored slip with its bets and results, not yet in the store.
    static CombiBonusValidatedBetSlipRealmModel mapToRealmModel(const BoostedOddsValidatedBetSlipDomainModel& slip);
};

}  // namespace quorva
