#pragma once

#include "app/Utils/Models/BetListType.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombinedBoostDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBet.h"
#include "app/Utils/Models/BetSlipType.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A validated odds-betting slip: single, combined or multiple (k = `multipleType` among the
// bets), kept in my bets to follow its results.
struct OddsBettingValidatedBetSlipDomainModel {
    std::string id;
    BetListType type = BetListType::single;
    std::vector<OddsBettingValidatedBetDomainModel> betList;
    double totalWinnings = 0.0;
    std::int64_t combinedStake = 0;
    std::optional<double> combinedTotalOdds;
    std::int64_t multipleStake = 0;
    std::int64_t multipleType = 0;
    std::optional<std::int64_t> multipleTotalStake;
    platform::Date validationDate{};
    std::string serviceCartUId;
    bool isServiceCartValidated = false;
    std::optional<CombinedBoostDomainModel> combinedBoost;

    std::vector<BaseValidatedBet> bets() const;
    BetSlipType betSlipType() const { return BetSlipType::oddsBetting(type); }
    // Single: each bet on its own. Combined: one lost bet loses the slip, cancelled bets are
    // neutral. Multiple: more than n - k lost bets lose it, and once all are resulted it is
    // won unless every bet was cancelled.
    BetSlipResultStatus resultStatus() const;
    // Single: the bets' stakes; combined: `combinedStake`; multiple: `multipleTotalStake` or 0.
    std::int64_t totalStake() const;
    // The bets' stakes whatever the type.
    std::int64_t singleTotalStake() const;
    // The earliest end of betting among the bets.
    std::optional<platform::Date> finTs() const;
    bool isWonWithLostOrCanceledBets() const;
    std::optional<platform::Date> resultedDate() const;
    bool isExpired(platform::Date now, double betSaveTimeInterval, double maxValidationTimeInterval) const;

    bool operator==(const OddsBettingValidatedBetSlipDomainModel&) const = default;
};

}  // namespace quorva
