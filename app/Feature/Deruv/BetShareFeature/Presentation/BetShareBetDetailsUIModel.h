#pragma once

#include <string>

namespace quorva {

// One bet of the ticket's table.
struct BetShareBetDetailsUIModel {
    std::string title;
    std::string indexList;
    std::string outcome;
    std::string odds;

    bool operator==(const BetShareBetDetailsUIModel&) const = default;
};

}  // namespace quorva
