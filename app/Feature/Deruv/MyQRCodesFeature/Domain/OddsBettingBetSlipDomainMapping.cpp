/*
 * Builds the my-bets version of a shown slip: bets go through the bet mapping, stakes and odds are
 * copied, and the three possible winnings are reduced to one total.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainMapping.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetDomainMapping.h"

namespace quorva {

OddsBettingValidatedBetSlipDomainModel OddsBettingBetSlipDomainMapping::map(const OddsBettingBetSlipDomainModel& slip,
                                                                            platform::Date validationDate) {
    OddsBettingValidatedBetSlipDomainModel model;
    model.id = slip.id();
    model.type = slip.betListType;
    for (const auto& bet : slip.betList) model.betList.push_back(OddsBettingBetDomainMapping::map(bet));
    std::optional<double> winnings;
    // Only the winnings of the slip's own type count: a combined slip with 55.0 after boost gets
    // 55.0, whatever the other winnings fields hold.
    switch (slip.betListType) {
        case BetListType::single: winnings = slip.singleTotalWinnings; break;
        case BetListType::combined: winnings = slip.combinedWinningsWithBoost; break;
        case BetListType::multiple: winnings = slip.multipleWinnings; break;
    }
    // Winnings that were never computed become 0.0, so the result no longer tells them from a real
    // zero.
    model.totalWinnings = winnings.value_or(0.0);
    model.combinedStake = slip.combinedStake;
    model.combinedTotalOdds = slip.combinedTotalOdds;
    model.multipleStake = slip.multipleStake;
    model.multipleType = slip.multipleType;
    model.multipleTotalStake = slip.multipleTotalStake;
    model.combinedBoost = slip.combinedBoost;
    model.validationDate = validationDate;
    // A slip without a remote identifier gets an empty string here.
    model.serviceCartUId = slip.serviceCartUId().value_or("");
    model.isServiceCartValidated = false;
    return model;
}

}  // namespace quorva
