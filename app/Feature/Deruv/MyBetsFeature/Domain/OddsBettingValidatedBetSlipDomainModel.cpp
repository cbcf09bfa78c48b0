/*
 * Derives a slip's status, stake, betting deadline and expiry from its bets. The slip type picks
 * the rule: a single slip is judged through its bets' statuses, while combined and multiple slips
 * look at the stored results directly. Nothing is cached, so a result or live score attached to a
 * bet counts at the next call.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetSlipDomainModel.h"

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRules.h"

#include <algorithm>

namespace quorva {

namespace {

// One lost bet decides at once, even while others are open, so an open bet is noted and the scan
// goes on. With won, canceled and no open bet the slip is won; with canceled bets alone it is
// canceled.
BetSlipResultStatus combinedStatus(const std::vector<OddsBettingValidatedBetDomainModel>& bets) {
    if (bets.empty()) return BetSlipResultStatus::canceled;
    bool unresolved = false;
    bool won = false;
    for (const auto& bet : bets) {
        if (!bet.result) {
            unresolved = true;
            continue;
        }
        if (bet.result->outcomeResult == OutcomeResult::lost) return BetSlipResultStatus::lost;
        won = won || bet.result->outcomeResult == OutcomeResult::won;
    }
    if (unresolved) return BetSlipResultStatus::ongoing;
    return won ? BetSlipResultStatus::won : BetSlipResultStatus::canceled;
}

BetSlipResultStatus multipleStatus(const std::vector<OddsBettingValidatedBetDomainModel>& bets, std::int64_t k) {
    if (bets.empty()) return BetSlipResultStatus::canceled;
    // The number of bets that may be lost with k still winning: 5 bets with k = 3 tolerate 2, so
    // the third lost bet loses the slip.
    const auto tolerated = static_cast<std::int64_t>(bets.size()) - k;
    std::int64_t lost = 0;
    bool unresolved = false;
    bool allCanceled = true;
    for (const auto& bet : bets) {
        if (!bet.result) {
            unresolved = true;
            allCanceled = false;
            continue;
        }
        // The count grows on lost bets alone, thanks to the short circuit. A tolerated loss falls
        // through to the next line and clears allCanceled.
        if (bet.result->outcomeResult == OutcomeResult::lost && ++lost > tolerated) return BetSlipResultStatus::lost;
        allCanceled = allCanceled && bet.result->outcomeResult == OutcomeResult::canceled;
    }
    if (unresolved) return BetSlipResultStatus::ongoing;
    return allCanceled ? BetSlipResultStatus::canceled : BetSlipResultStatus::won;
}

}  // namespace

std::vector<BaseValidatedBet> OddsBettingValidatedBetSlipDomainModel::bets() const {
    return ValidatedBetSlipRules::baseBets(betList);
}

BetSlipResultStatus OddsBettingValidatedBetSlipDomainModel::resultStatus() const {
    switch (type) {
    case BetListType::single: return ValidatedBetSlipRules::independentBetsStatus(ValidatedBetSlipRules::statuses(betList));
    case BetListType::combined: return combinedStatus(betList);
    case BetListType::multiple: return multipleStatus(betList, multipleType);
    }
    return BetSlipResultStatus::ongoing;
}

std::int64_t OddsBettingValidatedBetSlipDomainModel::totalStake() const {
    switch (type) {
    case BetListType::single: return singleTotalStake();
    case BetListType::combined: return combinedStake;
    case BetListType::multiple: return multipleTotalStake.value_or(0);
    }
    return 0;
}

std::int64_t OddsBettingValidatedBetSlipDomainModel::singleTotalStake() const {
    return ValidatedBetSlipRules::stakes(betList);
}

std::optional<platform::Date> OddsBettingValidatedBetSlipDomainModel::finTs() const {
    // min_element on an empty list returns end(), which must not be dereferenced.
    if (betList.empty()) return std::nullopt;
    return std::min_element(betList.begin(), betList.end(),
                            [](const auto& a, const auto& b) { return a.finTs < b.finTs; })
        ->finTs;
}

bool OddsBettingValidatedBetSlipDomainModel::isWonWithLostOrCanceledBets() const {
    return ValidatedBetSlipRules::isWonWithLostOrCanceledBets(resultStatus(),
                                                              ValidatedBetSlipRules::statuses(betList));
}

std::optional<platform::Date> OddsBettingValidatedBetSlipDomainModel::resultedDate() const {
    return ValidatedBetSlipRules::resultedDate(betList);
}

bool OddsBettingValidatedBetSlipDomainModel::isExpired(platform::Date now, double betSaveTimeInterval,
                                                       double maxValidationTimeInterval) const {
    return ValidatedBetSlipRules::isExpired(validationDate, resultedDate(), now, betSaveTimeInterval,
                                            maxValidationTimeInterval);
}

}  // namespace quorva
