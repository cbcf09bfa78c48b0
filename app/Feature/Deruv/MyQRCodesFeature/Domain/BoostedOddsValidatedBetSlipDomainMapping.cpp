/*
 * Builds the my-bets copy of a boosted-odds slip by pairing each shown bet with the stored bet of
 * the same id, which supplies the combination id.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsValidatedBetSlipDomainMapping.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsValidatedBetDomainMapping.h"

#include <algorithm>

namespace quorva {

std::optional<BoostedOddsValidatedBetSlipDomainModel> BoostedOddsValidatedBetSlipDomainMapping::map(
    const BoostedOddsBetSlipDomainModel& slip, const BoostedOddsBetSlipDataModel& stored, platform::Date validationDate) {
    if (!slip.winnings) return std::nullopt;
    BoostedOddsValidatedBetSlipDomainModel model;
    model.id = slip.id();
    model.validationDate = validationDate;
    for (const auto& bet : slip.betList) {
        const auto source = std::find_if(stored.betList.begin(), stored.betList.end(),
                                         [&bet](const auto& storedBet) { return storedBet.id == bet.id; });
        // A bet with no stored partner, or without winnings, is left out while the others are
        // kept: of three bets with one lacking winnings, two remain.
        if (source == stored.betList.end()) continue;
        if (auto kept = BoostedOddsValidatedBetDomainMapping::map(bet, source->combiBonus.marketBonusId)) {
            model.betList.push_back(std::move(*kept));
        }
    }
    model.totalWinnings = *slip.winnings;
    // A missing code id does not prevent the copy; completeKeptCopy can fill it in on a later
    // showing.
    model.serviceCartUId = slip.serviceCartUId().value_or("");
    model.isServiceCartValidated = false;
    return model;
}

}  // namespace quorva
