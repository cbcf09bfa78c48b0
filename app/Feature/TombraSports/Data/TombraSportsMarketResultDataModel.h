#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// The result of one market in the results database: `result` is the winning outcome's
// 1-based position in decimal, "NR" for a cancelled market, or empty when unknown.
struct TombraSportsMarketResultDataModel {
    std::int64_t marketId = 0;
    std::string result;
    std::string score;

    bool operator==(const TombraSportsMarketResultDataModel&) const = default;
};

}  // namespace quorva
