#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/OutcomeResultDataModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The results of one event: its score and its outcomes' results by market.
struct EventResultDataModel {
    std::int64_t eventId = 0;
    std::optional<std::string> score;
    std::map<std::int64_t, std::vector<OutcomeResultDataModel>> outcomeResults;

    bool operator==(const EventResultDataModel&) const = default;
};

}  // namespace quorva
