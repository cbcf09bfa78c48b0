#pragma once

#include "app/Feature/OpenBets/Domain/SportCompetitionFilter.h"

#include <cstdint>
#include <variant>

namespace quorva {

// Where the open bets' screens can ask to go.
namespace OpenBetsDestination {
struct Match {
    std::int64_t eventId = 0;
    bool operator==(const Match&) const = default;
};
// The competitions filter screen, on this filter.
struct Filters {
    SportsCompetitionsFilters sportsCompetitionsFilters;
    bool operator==(const Filters&) const = default;
};
// The edited filter handed to the tab, the filter screen closed.
struct BackToOpenBets {
    SportsCompetitionsFilters sportsCompetitionsFilters;
    bool operator==(const BackToOpenBets&) const = default;
};
struct FavoriteEvents {
    bool operator==(const FavoriteEvents&) const = default;
};
}  // namespace OpenBetsDestination

using OpenBetsCoordinatorDestination =
    std::variant<OpenBetsDestination::Match, OpenBetsDestination::Filters, OpenBetsDestination::BackToOpenBets,
                 OpenBetsDestination::FavoriteEvents>;

}  // namespace quorva
