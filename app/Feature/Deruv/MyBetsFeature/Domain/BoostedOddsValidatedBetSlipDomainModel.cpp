/*
 * Works out a boosted-odds slip's status, stake and dates afresh from its combinations on each
 * call, leaving most of the work to the shared rules. The slip's own status and resulted date feed
 * the later questions, such as whether it has expired.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetSlipDomainModel.h"

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRules.h"

namespace quorva {

std::vector<BaseValidatedBet> BoostedOddsValidatedBetSlipDomainModel::bets() const {
    return ValidatedBetSlipRules::baseBets(betList);
}

BetSlipResultStatus BoostedOddsValidatedBetSlipDomainModel::resultStatus() const {
    return ValidatedBetSlipRules::independentBetsStatus(ValidatedBetSlipRules::statuses(betList));
}

std::int64_t BoostedOddsValidatedBetSlipDomainModel::totalStake() const { return ValidatedBetSlipRules::stakes(betList); }

// Combinations without a date are passed over, so the answer is empty only when none has one. With
// 18:00, no date and 16:00, `earliest` goes from 18:00 to 16:00.
std::optional<platform::Date> BoostedOddsValidatedBetSlipDomainModel::finTs() const {
    std::optional<platform::Date> earliest;
    for (const auto& bet : betList) {
        if (bet.finTs && (!earliest || *bet.finTs < *earliest)) earliest = bet.finTs;
    }
    return earliest;
}

bool BoostedOddsValidatedBetSlipDomainModel::isWonWithLostOrCanceledBets() const {
    return ValidatedBetSlipRules::isWonWithLostOrCanceledBets(resultStatus(),
                                                              ValidatedBetSlipRules::statuses(betList));
}

std::optional<platform::Date> BoostedOddsValidatedBetSlipDomainModel::resultedDate() const {
    return ValidatedBetSlipRules::resultedDate(betList);
}

// Both dates go to the rule because a slip can expire by its age since validation or by the time
// since it was resulted.
bool BoostedOddsValidatedBetSlipDomainModel::isExpired(platform::Date now, double betSaveTimeInterval,
                                                       double maxValidationTimeInterval) const {
    return ValidatedBetSlipRules::isExpired(validationDate, resultedDate(), now, betSaveTimeInterval,
                                            maxValidationTimeInterval);
}

}  // namespace quorva
