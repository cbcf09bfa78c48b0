#pragma once

#include <string>

namespace quorva {

// One row of the grid screen: the number of selections and its boost.
struct CombiBoostGridLevelUIModel {
    std::string betsCount;
    std::string boost;

    bool operator==(const CombiBoostGridLevelUIModel&) const = default;
};

}  // namespace quorva
