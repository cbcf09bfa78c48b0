#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// The all-competitions row of a sport on the competitions filter screen.
struct OpenBetsFiltersAllCompetitionsUIModel {
    std::int64_t sportId = 0;
    bool isSelected = false;

    bool operator==(const OpenBetsFiltersAllCompetitionsUIModel&) const = default;
    std::string differenceIdentifier() const { return "OpenBetsFiltersAllCompetitionsUIModel_" + std::to_string(sportId); }
};

}  // namespace quorva
