#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsOutcomeDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsMarketResult.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One match of a pool-game grid. `eventId` keys the match in a line's picks.
struct TombraSportsEventDataModel {
    std::int64_t id = 0;
    std::int64_t eventId = 0;
    std::int64_t marketId = 0;
    std::int64_t sortOrder = 0;
    std::string team1;
    std::string team2;
    std::optional<std::int64_t> statusId;
    std::optional<platform::Date> date;
    std::optional<std::int64_t> handicap;
    std::vector<TombraSportsOutcomeDataModel> outcomes;
    std::optional<TombraSportsMarketResult> result;

    bool operator==(const TombraSportsEventDataModel&) const = default;
};

}  // namespace quorva
