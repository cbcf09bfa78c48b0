#pragma once

#include "platform/core/Url.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace quorva {

// Where the home tab's coordinator can take the player.
namespace HomeDestination {
// The match screen of an event, opened on a market and a tab when given.
struct Match {
    std::int64_t eventId = 0;
    std::optional<std::int64_t> marketId;
    std::optional<std::int64_t> selectedTabIndex;
    bool operator==(const Match&) const = default;
};
struct AdvertWebView {
    platform::Url url;
    bool operator==(const AdvertWebView&) const = default;
};
struct PrivacyPopin {
    bool operator==(const PrivacyPopin&) const = default;
};
struct FavoriteEvents {
    bool operator==(const FavoriteEvents&) const = default;
};
}  // namespace HomeDestination

using HomeCoordinatorDestination =
    std::variant<HomeDestination::Match, HomeDestination::AdvertWebView, HomeDestination::PrivacyPopin,
                 HomeDestination::FavoriteEvents>;

}  // namespace quorva
