#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBet.h"
#include "app/Utils/Models/BetSlipType.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BetStatus.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/TombraSportsValidatedBetSlipDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// A validated slip of any of the three games, as the lists that mix them hold it. Each read
// is answered by the slip's own kind.
struct BaseValidatedBetSlipDomainModel {
    std::variant<OddsBettingValidatedBetSlipDomainModel, TombraSportsValidatedBetSlipDomainModel,
                 BoostedOddsValidatedBetSlipDomainModel>
        slip;

    const std::string& id() const;
    platform::Date validationDate() const;
    // None for a pool-game slip, whose lines are not bets.
    std::optional<std::vector<BaseValidatedBet>> bets() const;
    BetSlipType betSlipType() const;
    BetSlipResultStatus resultStatus() const;
    std::int64_t totalStake() const;
    // 0 for a pool-game slip.
    double totalWinnings() const;
    const std::string& serviceCartUId() const;
    bool isServiceCartValidated() const;
    void setServiceCartValidated(bool validated);
    std::optional<platform::Date> finTs() const;
    bool isWonWithLostOrCanceledBets() const;

    bool operator==(const BaseValidatedBetSlipDomainModel&) const = default;
};

}  // namespace quorva
