#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One grid of a list of grids (open grids, results, estimator list).
struct TombraSportsGridsListUIModel {
    std::int64_t id = 0;
    std::int64_t numTirInterne = 0;
    // The list cell shows the image "TombraSports/sports/<picto>".
    std::string picto;
    std::optional<std::string> rank;
    std::string details;
    std::optional<std::string> jackpot;
    bool isCanceled = false;
    std::string pictoAccessibilityLabel;
    std::string pictoAccessibilityIdSuffix;

    bool operator==(const TombraSportsGridsListUIModel&) const = default;
};

// The grids of one sport in the open-grids list.
struct TombraSportsSportSectionUIModel {
    std::int64_t id = 0;
    std::string name;
    std::vector<TombraSportsGridsListUIModel> tombraSports;

    bool operator==(const TombraSportsSportSectionUIModel&) const = default;
};

}  // namespace quorva
