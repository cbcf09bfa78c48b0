#pragma once

#include <cstdint>
#include <variant>

namespace quorva {

// Where the sports tab's coordinator can take the player (the cases links build so far).
namespace SportsDestination {
struct SportDetails {
    std::int64_t sportId = 0;
    bool operator==(const SportDetails&) const = default;
};
struct CompDetails {
    std::int64_t compId = 0;
    bool operator==(const CompDetails&) const = default;
};
struct TopFoot {
    bool operator==(const TopFoot&) const = default;
};
}  // namespace SportsDestination

using SportsCoordinatorDestination =
    std::variant<SportsDestination::SportDetails, SportsDestination::CompDetails, SportsDestination::TopFoot>;

}  // namespace quorva
