#pragma once

#include <string>
#include <vector>

namespace quorva {

// For each match of the grid, in grid order, the labels to play (none: keep the pick).
struct TombraSportsQuickPickDataModel {
    std::vector<std::vector<std::string>> marks;

    bool operator==(const TombraSportsQuickPickDataModel&) const = default;
};

}  // namespace quorva
