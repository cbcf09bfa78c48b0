#pragma once

#include <optional>
#include <string>
#include <variant>

namespace quorva {

// Where the pool-game tab's coordinator can take the player.
namespace TombraSportsDestination {
struct OpenGrids {
    bool operator==(const OpenGrids&) const = default;
};
// The open grid whose type has this link identifier.
struct OpenGridsDetails {
    std::optional<std::string> tombraTypeDeeplinkId;
    bool operator==(const OpenGridsDetails&) const = default;
};
// The results page, filtered on a grid type's link identifier when given.
struct ResultsGrids {
    std::optional<std::string> filterTombraTypeDeeplinkId;
    bool operator==(const ResultsGrids&) const = default;
};
struct ReportEstimator {
    bool operator==(const ReportEstimator&) const = default;
};
}  // namespace TombraSportsDestination

using TombraSportsCoordinatorDestination =
    std::variant<TombraSportsDestination::OpenGrids, TombraSportsDestination::OpenGridsDetails,
                 TombraSportsDestination::ResultsGrids, TombraSportsDestination::ReportEstimator>;

}  // namespace quorva
