#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBet.h"
#include "app/Utils/Models/BetSlipType.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>

#include <string>
#include <vector>

namespace quorva {

// A validated boosted-odds slip: combinations each played on its own.
struct BoostedOddsValidatedBetSlipDomainModel {
    std::string id;
    platform::Date validationDate{};
    std::vector<BoostedOddsValidatedBetDomainModel> betList;
    double totalWinnings = 0.0;
    std::string serviceCartUId;
    bool isServiceCartValidated = false;

    std::vector<BaseValidatedBet> bets() const;
    BetSlipType betSlipType() const { return BetSlipType::boostedOdds(); }
    // Each combination settled on its own.
    BetSlipResultStatus resultStatus() const;
    std::int64_t totalStake() const;
    // The earliest end of betting among the combinations that have one.
    std::optional<platform::Date> finTs() const;
    bool isWonWithLostOrCanceledBets() const;
    std::optional<platform::Date> resultedDate() const;
    bool isExpired(platform::Date now, double betSaveTimeInterval, double maxValidationTimeInterval) const;

    bool operator==(const BoostedOddsValidatedBetSlipDomainModel&) const = default;
};

}  // namespace quorva
