#pragma once

#include "app/Utils/Lists/ExpandState.h"

#include <cstdint>
#include <string>

namespace quorva {

// The first row of a sports-list section and the section's model. One instance is shared by
// the section and its row, so the expand state set while deriving the shown rows is seen
// through every list that holds it.
struct SportSectionHeaderUIModel {
    std::int64_t sportId = 0;  // 0 for the favourite competitions
    std::string sport;
    ExpandState expandState = ExpandState::collapsed;

    bool operator==(const SportSectionHeaderUIModel&) const = default;
    std::string differenceIdentifier() const { return "SportSectionHeaderUIModel_" + std::to_string(sportId); }
};

}  // namespace quorva
