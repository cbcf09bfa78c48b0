#pragma once

#include "app/Utils/Navigation/Destinations/DematCoordinatorDestination.h"

#include <cstdint>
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
// The play grid of one open draw.
struct ShowGridsDetails {
    std::int64_t numTirInterne = 0;
    bool operator==(const ShowGridsDetails&) const = default;
};
struct ResultedGridDetails {
    std::int64_t numTirInterne = 0;
    bool operator==(const ResultedGridDetails&) const = default;
};
struct ReportEstimatorDetails {
    std::int64_t numTirInterne = 0;
    bool operator==(const ReportEstimatorDetails&) const = default;
};
// The bet-slip area, on the place given, or as it was left.
struct Demat {
    std::optional<DematCoordinatorDestination> destination;
    bool operator==(const Demat&) const = default;
};
struct Stats {
    std::int64_t eventId = 0;
    std::string tombraSportType;
    bool operator==(const Stats&) const = default;
};
struct TombraHelp {
    bool operator==(const TombraHelp&) const = default;
};
}  // namespace TombraSportsDestination

using TombraSportsCoordinatorDestination =
    std::variant<TombraSportsDestination::ResultsGrids, TombraSportsDestination::OpenGridsDetails,
                 TombraSportsDestination::ShowGridsDetails, TombraSportsDestination::ResultedGridDetails,
                 TombraSportsDestination::ReportEstimatorDetails, TombraSportsDestination::Demat,
                 TombraSportsDestination::Stats, TombraSportsDestination::OpenGrids,
                 TombraSportsDestination::ReportEstimator, TombraSportsDestination::TombraHelp>;

}  // namespace quorva
