#pragma once

#include "app/Data/Source/Store/OddsBettingValidatedBetResultRealmModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetResultDomainModel.h"

#include <optional>

namespace quorva {

class OddsBettingValidatedBetResultDataMapping {
public:
    // None when the stored outcome is not 0, 1 or 2 (the bet has no result yet).
    static std::optional<ValidatedBetResultDomainModel> mapToDomainModel(
        const std::optional<OddsBettingValidatedBetResultRealmModel>& realmModel);
    // A result without id becomes a new stored object under a fresh id.
    static std::optional<OddsBettingValidatedBetResultRealmModel> mapToRealmModel(
        const std::optional<ValidatedBetResultDomainModel>& result);
};

}  // namespace quorva
