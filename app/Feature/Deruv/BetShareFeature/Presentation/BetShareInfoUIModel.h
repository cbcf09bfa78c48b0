#pragma once

#include <string>

namespace quorva {

// One figure of the ticket: odds, stake, winnings or combi boost.
struct BetShareInfoUIModel {
    std::string title;
    std::string value;
    // Also repeated in the ticket's footer.
    bool footerDisplay = false;

    bool operator==(const BetShareInfoUIModel&) const = default;
};

}  // namespace quorva
