#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/OutcomeResult.h"

#include <cstdint>

namespace quorva {

// The result of one boosted odds.
struct BoostedOddsResultDataModel {
    std::int64_t boostedOddsId = 0;
    OutcomeResult result = OutcomeResult::lost;

    bool operator==(const BoostedOddsResultDataModel&) const = default;
};

}  // namespace quorva
