#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetDomainModel.h"
#include "platform/core/Clock.h"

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

    bool operator==(const BoostedOddsValidatedBetSlipDomainModel&) const = default;
};

}  // namespace quorva
