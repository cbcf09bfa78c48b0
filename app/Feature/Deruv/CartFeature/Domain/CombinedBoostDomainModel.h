#pragma once

#include <optional>
#include <string>

namespace quorva {

// The combi boost of a combined bet: the grid level's percentage, the extra winnings it adds
// and the grid used.
struct CombinedBoostDomainModel {
    std::optional<double> percentage;
    std::optional<double> additionalWinnings;
    std::optional<std::string> gridId;

    bool operator==(const CombinedBoostDomainModel&) const = default;
};

}  // namespace quorva
