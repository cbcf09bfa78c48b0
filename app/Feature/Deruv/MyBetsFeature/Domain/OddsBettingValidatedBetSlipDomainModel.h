#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BetListType.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombinedBoostDomainModel.h"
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

    bool operator==(const OddsBettingValidatedBetSlipDomainModel&) const = default;
};

}  // namespace quorva
