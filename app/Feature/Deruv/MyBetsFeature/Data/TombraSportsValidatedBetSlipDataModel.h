#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRules.h"
#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A validated pool-game slip as stored, before it is joined with the grid of its draw.
struct TombraSportsValidatedBetSlipDataModel {
    std::string id;
    std::string serviceCartUId;
    std::int64_t numtirInterne = 0;
    std::vector<TombraSportsBetDataModel> bets;
    platform::Date validationDate{};
    // When the results update first found the grid resulted.
    std::optional<platform::Date> resultedDate;
    bool isServiceCartValidated = false;

    bool isExpired(platform::Date now, double betSaveTimeInterval, double maxValidationTimeInterval) const {
        return ValidatedBetSlipRules::isExpired(validationDate, resultedDate, now, betSaveTimeInterval,
                                                maxValidationTimeInterval);
    }

    bool operator==(const TombraSportsValidatedBetSlipDataModel&) const = default;
};

}  // namespace quorva
