#pragma once

#include "app/Data/Source/Store/CombiBonusValidatedBetResultRealmModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetResultDomainModel.h"

#include <optional>

namespace quorva {

class BoostedOddsValidatedBetResultDataMapping {
public:
    // A result without id becomes a new stored object under a fresh id.
    static std::optional<CombiBonusValidatedBetResultRealmModel> mapToRealmModel(
        const std::optional<ValidatedBetResultDomainModel>& result);
};

}  // namespace quorva
