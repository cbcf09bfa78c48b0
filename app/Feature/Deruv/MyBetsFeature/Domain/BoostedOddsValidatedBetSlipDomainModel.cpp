#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetSlipDomainModel.h"

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRules.h"

namespace quorva {

namespace {

std::vector<BetStatus> statuses(const std::vector<BoostedOddsValidatedBetDomainModel>& bets) {
    std::vector<BetStatus> result;
    result.reserve(bets.size());
    for (const auto& bet : bets) result.push_back(bet.status());
    return result;
}

}  // namespace

std::vector<BaseValidatedBet> BoostedOddsValidatedBetSlipDomainModel::bets() const {
    std::vector<BaseValidatedBet> result;
    result.reserve(betList.size());
    for (const auto& bet : betList) result.push_back({bet.result, bet.status()});
    return result;
}

BetSlipResultStatus BoostedOddsValidatedBetSlipDomainModel::resultStatus() const {
    return ValidatedBetSlipRules::independentBetsStatus(statuses(betList));
}

std::int64_t BoostedOddsValidatedBetSlipDomainModel::totalStake() const {
    std::int64_t total = 0;
    for (const auto& bet : betList) total += bet.stake;
    return total;
}

std::optional<platform::Date> BoostedOddsValidatedBetSlipDomainModel::finTs() const {
    std::optional<platform::Date> earliest;
    for (const auto& bet : betList) {
        if (bet.finTs && (!earliest || *bet.finTs < *earliest)) earliest = bet.finTs;
    }
    return earliest;
}

bool BoostedOddsValidatedBetSlipDomainModel::isWonWithLostOrCanceledBets() const {
    return ValidatedBetSlipRules::isWonWithLostOrCanceledBets(resultStatus(), statuses(betList));
}

std::optional<platform::Date> BoostedOddsValidatedBetSlipDomainModel::resultedDate() const {
    std::vector<std::optional<ValidatedBetResultDomainModel>> results;
    for (const auto& bet : betList) results.push_back(bet.result);
    return ValidatedBetSlipRules::resultedDate(results);
}

bool BoostedOddsValidatedBetSlipDomainModel::isExpired(platform::Date now, double betSaveTimeInterval,
                                                       double maxValidationTimeInterval) const {
    return ValidatedBetSlipRules::isExpired(validationDate, resultedDate(), now, betSaveTimeInterval,
                                            maxValidationTimeInterval);
}

}  // namespace quorva
