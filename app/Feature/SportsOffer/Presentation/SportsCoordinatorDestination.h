#pragma once

#include "app/Feature/SportsOffer/Presentation/CompetUIModel.h"

#include <cstdint>
#include <variant>

namespace quorva {

// Where the sports tab's coordinator can take the player.
namespace SportsDestination {
struct SportDetails {
    std::int64_t sportId = 0;
    bool operator==(const SportDetails&) const = default;
};
struct CompDetails {
    std::int64_t compId = 0;
    bool operator==(const CompDetails&) const = default;
};
// A competition as the list shows it: one competition or the top-football group.
struct MultiCompDetails {
    CompetUIModel compet;
    bool operator==(const MultiCompDetails&) const = default;
};
struct TopFoot {
    bool operator==(const TopFoot&) const = default;
};
struct FavoriteEvents {
    bool operator==(const FavoriteEvents&) const = default;
};
}  // namespace SportsDestination

using SportsCoordinatorDestination =
    std::variant<SportsDestination::SportDetails, SportsDestination::CompDetails, SportsDestination::MultiCompDetails,
                 SportsDestination::TopFoot, SportsDestination::FavoriteEvents>;

}  // namespace quorva
