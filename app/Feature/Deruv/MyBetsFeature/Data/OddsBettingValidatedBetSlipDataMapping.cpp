/*
 * Converts complete odds-betting slips between their domain and stored forms, delegating each bet
 * to the bet mapping. Reading can fail, because the slip type is stored as a number that may not
 * be recognized; writing always yields a stored slip. The combined boost is one optional object in
 * the domain but a flag and three separate fields in storage, so both directions have to treat the
 * flag as the sign of its presence.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetSlipDataMapping.h"

#include "app/Data/Source/Store/RealmUndefinable.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetDataMapping.h"

namespace quorva {

std::optional<OddsBettingValidatedBetSlipDomainModel> OddsBettingValidatedBetSlipDataMapping::mapToDomainModel(
    const OddsBettingValidatedBetSlipRealmModel& realmModel) {
    // Checked before anything else is mapped: with an unknown type the caller gets none, rather
    // than a slip with a guessed type.
    const auto type = betListTypeFromRaw(realmModel.privateType);
    if (!type) return std::nullopt;
    OddsBettingValidatedBetSlipDomainModel slip;
    slip.id = realmModel.id;
    slip.type = *type;
    slip.betList.reserve(realmModel.betList.size());
    for (const auto& bet : realmModel.betList) slip.betList.push_back(OddsBettingValidatedBetDataMapping::mapToDomainModel(bet));
    slip.totalWinnings = realmModel.totalWinnings;
    slip.combinedStake = realmModel.combinedStake;
    // Always present: a slip saved without them reads back the stored -1.0 and -1.
    slip.combinedTotalOdds = realmModel.combinedTotalOdds;
    slip.multipleStake = realmModel.multipleStake;
    slip.multipleType = realmModel.multipleType;
    slip.multipleTotalStake = realmModel.multipleTotalStake;
    slip.validationDate = realmModel.validationDate;
    slip.serviceCartUId = realmModel.serviceCartUId;
    slip.isServiceCartValidated = realmModel.isServiceCartValidated;
    // The flag alone decides whether there is a boost. When it is false the three boost fields are
    // not looked at, so their undefined values never reach the domain.
    if (realmModel.isCombiBoosted) {
        slip.combinedBoost = CombinedBoostDomainModel{realmModel.combinedBoostPercentage,
                                                      realmModel.combinedBoostAdditionalWinnings,
                                                      RealmUndefinable<std::string>::definedValue(realmModel.combinedBoostGridId)};
    }
    return slip;
}

// Works on a new object, so a field that is skipped below keeps the default of the stored model.
OddsBettingValidatedBetSlipRealmModel OddsBettingValidatedBetSlipDataMapping::mapToRealmModel(
    const OddsBettingValidatedBetSlipDomainModel& slip) {
    OddsBettingValidatedBetSlipRealmModel realmModel;
    realmModel.id = slip.id;
    realmModel.betList.reserve(slip.betList.size());
    for (const auto& bet : slip.betList) realmModel.betList.push_back(OddsBettingValidatedBetDataMapping::mapToRealmModel(bet));
    realmModel.combinedStake = slip.combinedStake;
    // Absent total odds keep the stored default of -1.0, and an absent total stake further down
    // keeps -1 in the same way. Both are then read back as present values, so code that reads a
    // reloaded slip cannot rely on them being absent.
    if (slip.combinedTotalOdds) realmModel.combinedTotalOdds = *slip.combinedTotalOdds;
    realmModel.multipleStake = slip.multipleStake;
    if (slip.multipleTotalStake) realmModel.multipleTotalStake = *slip.multipleTotalStake;
    realmModel.multipleType = slip.multipleType;
    realmModel.serviceCartUId = slip.serviceCartUId;
    realmModel.isServiceCartValidated = slip.isServiceCartValidated;
    realmModel.totalWinnings = slip.totalWinnings;
    realmModel.validationDate = slip.validationDate;
    // Stores the numeric value of the enumerator, which betListTypeFromRaw resolves on reading.
    // Renumbering the enumerators would therefore change the meaning of slips already saved.
    realmModel.privateType = static_cast<std::int64_t>(slip.type);
    const auto& boost = slip.combinedBoost;
    // Written apart from the values so that a boost whose three values are all absent still reads
    // back as a boost.
    realmModel.isCombiBoosted = boost.has_value();
    // Without a boost, the percentage, additional winnings and grid id are all written as
    // undefined, so the stored fields always hold a value. With a boost, each one is undefined
    // only if it is itself absent.
    realmModel.combinedBoostPercentage = RealmUndefinable<double>::valueOrUndefined(boost ? boost->percentage : std::nullopt);
    realmModel.combinedBoostAdditionalWinnings =
        RealmUndefinable<double>::valueOrUndefined(boost ? boost->additionalWinnings : std::nullopt);
    realmModel.combinedBoostGridId = RealmUndefinable<std::string>::valueOrUndefined(boost ? boost->gridId : std::nullopt);
    return realmModel;
}

}  // namespace quorva
