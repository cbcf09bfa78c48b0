#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The type of a pool-game grid, as the offer or results database gives it. The offer always
// gives the double and triple limits (0 for NULL); the results give none.
struct TombraSportsTypeDataModel {
    std::int64_t id = 0;
    std::int64_t eventsCount = 0;
    std::int64_t sportId = 0;
    std::int64_t productId = 0;
    std::string label;
    std::vector<std::string> outcomeLabels;
    std::int64_t barcodeId = 0;
    std::string deeplink;
    std::int64_t maxStake = 0;
    std::optional<std::int64_t> maxDouble;
    std::optional<std::int64_t> maxTriple;

    bool operator==(const TombraSportsTypeDataModel&) const = default;
};

}  // namespace quorva
