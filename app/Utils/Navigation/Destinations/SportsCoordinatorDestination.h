#pragma once

#include "app/Utils/Navigation/Destinations/CompetUIModel.h"

#include "platform/core/Url.h"

#include <cstdint>
#include <string>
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
// The match screen of one event.
struct Match {
    std::int64_t eventId = 0;
    bool operator==(const Match&) const = default;
};
// The target of a promotion banner: its action type as the promotions feed writes it, and its address.
struct PromoAction {
    std::string actionType;
    platform::Url actionUrl;
    bool operator==(const PromoAction&) const = default;
};
struct BoostedOdds {
    bool operator==(const BoostedOdds&) const = default;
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
                 SportsDestination::Match, SportsDestination::PromoAction, SportsDestination::BoostedOdds,
                 SportsDestination::TopFoot, SportsDestination::FavoriteEvents>;

}  // namespace quorva
