#pragma once

#include "app/Data/Source/Livescore/LivescoreEventStatus.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quorva {

// The live score of one event as the database holds it.
struct LivescoreEventDataModel {
    LivescoreEventStatus status = LivescoreEventStatus::ongoing;
    std::optional<std::string> chronoOrPeriod;
    std::optional<std::string> resultedScore;
    std::optional<std::string> liveScore;
    std::optional<std::string> winner;

    bool operator==(const LivescoreEventDataModel&) const = default;
};

// Live scores by event id.
using LivescoreEventMap = std::map<std::int64_t, LivescoreEventDataModel>;

}  // namespace quorva
