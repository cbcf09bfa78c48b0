/*
 * Converts the result of an odds-betting bet between its domain and stored forms, with an absent
 * result staying absent both ways. Unlike the boosted-odds mapping, this one keeps the id and the
 * score on reading.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetResultDataMapping.h"

#include "app/Data/Source/Store/RealmUndefinable.h"

namespace quorva {

std::optional<ValidatedBetResultDomainModel> OddsBettingValidatedBetResultDataMapping::mapToDomainModel(
    const std::optional<OddsBettingValidatedBetResultRealmModel>& realmModel) {
    if (!realmModel) return std::nullopt;
    // The outcome is stored as a raw number, so it has to be checked before a result can be built;
    // an unknown number drops the whole result, including its score and date.
    const auto outcome = outcomeResultFromRawValue(realmModel->privateOutcomeResult);
    if (!outcome) return std::nullopt;
    return ValidatedBetResultDomainModel{realmModel->id, *outcome, realmModel->lastUpdated,
                                         RealmUndefinable<std::string>::definedValue(realmModel->score)};
}

std::optional<OddsBettingValidatedBetResultRealmModel> OddsBettingValidatedBetResultDataMapping::mapToRealmModel(
    const std::optional<ValidatedBetResultDomainModel>& result) {
    if (!result) return std::nullopt;
    OddsBettingValidatedBetResultRealmModel realmModel;
    // The id is overwritten only when the domain result has one, which keeps a reloaded result
    // under its existing id when it is saved again.
    if (result->id) realmModel.id = *result->id;
    realmModel.lastUpdated = result->lastUpdated;
    realmModel.privateOutcomeResult = rawValue(result->outcomeResult);
    realmModel.score = RealmUndefinable<std::string>::valueOrUndefined(result->score);
    return realmModel;
}

}  // namespace quorva
