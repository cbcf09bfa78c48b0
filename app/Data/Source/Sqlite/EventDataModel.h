#pragma once

#include "app/Data/Source/Sqlite/EventCompetitionDataModel.h"
#include "app/Data/Source/Sqlite/MarketEventDataModel.h"

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One event of the offer with the markets a list shows for it.
struct EventDataModel {
    std::int64_t eventId = 0;
    platform::Date finTs{};
    std::int64_t eventType = 0;
    std::string match;
    std::int64_t marketCount = 0;
    std::int64_t index = 0;
    std::int64_t statId = 0;
    std::vector<MarketEventDataModel> markets;
    EventCompetitionDataModel competition;
    bool isBoostEnabled = false;
    std::optional<std::string> edito;

    bool operator==(const EventDataModel&) const = default;
};

}  // namespace quorva
