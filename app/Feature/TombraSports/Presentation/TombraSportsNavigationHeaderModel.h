#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// The two-line title of a screen showing one grid: type name, then number and jackpot.
struct TombraSportsNavigationHeaderModel {
    std::string gridType;
    std::int64_t gridNumber = 0;
    std::optional<std::string> jackpot;
    bool operator==(const TombraSportsNavigationHeaderModel&) const = default;
};

}  // namespace quorva
