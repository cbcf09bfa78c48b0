#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <string>

namespace quorva {

// What the hits of a newly generated code say about its slip.
struct GeneratedCodeTrackingModel {
    // "simple", "combine", "multiple", "cotes_boostees", or the pool game's own label.
    std::string trackingBetType;
    std::int64_t betsCount = 0;
    platform::Date validityDate{};
    std::int64_t totalStake = 0;

    bool operator==(const GeneratedCodeTrackingModel&) const = default;
};

}  // namespace quorva
