#pragma once

#include <string>

namespace quorva {

// Stake and winnings of the bet just above it, for a slip of several singles.
struct BetShareBetSummaryUIModel {
    std::string stake;
    std::string winningsTitle;
    std::string winningsValue;
    bool displaySeparator = false;

    bool operator==(const BetShareBetSummaryUIModel&) const = default;
};

}  // namespace quorva
