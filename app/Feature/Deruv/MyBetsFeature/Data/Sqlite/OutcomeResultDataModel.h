#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/OutcomeResult.h"

#include <cstdint>
#include <string>

namespace quorva {

// The result of one outcome of a market of the sports offer.
struct OutcomeResultDataModel {
    std::int64_t outcomeId = 0;
    std::int64_t marketId = 0;
    std::string label;
    std::int64_t position = 0;
    OutcomeResult result = OutcomeResult::lost;

    bool operator==(const OutcomeResultDataModel&) const = default;
};

}  // namespace quorva
