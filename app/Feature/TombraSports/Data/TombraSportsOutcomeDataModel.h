#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One outcome of a pool-game match; `position` is 1-based.
struct TombraSportsOutcomeDataModel {
    std::optional<std::int64_t> position;
    std::string label;
    std::optional<std::int64_t> percent;

    bool operator==(const TombraSportsOutcomeDataModel&) const = default;
};

}  // namespace quorva
