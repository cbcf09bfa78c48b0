/*
 * Turns an optional bet result into its stored form; an absent result stays absent, and the score
 * is not written.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/BoostedOddsValidatedBetResultDataMapping.h"

namespace quorva {

std::optional<CombiBonusValidatedBetResultRealmModel> BoostedOddsValidatedBetResultDataMapping::mapToRealmModel(
    const std::optional<ValidatedBetResultDomainModel>& result) {
    if (!result) return std::nullopt;
    CombiBonusValidatedBetResultRealmModel realmModel;
    // Without an id, the stored object keeps the one it was constructed with.
    if (result->id) realmModel.id = *result->id;
    realmModel.lastUpdated = result->lastUpdated;
    realmModel.privateOutcomeResult = rawValue(result->outcomeResult);
    return realmModel;
}

}  // namespace quorva
