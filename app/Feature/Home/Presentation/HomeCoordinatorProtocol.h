#pragma once

#include "app/Utils/Navigation/Destinations/HomeCoordinatorDestination.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quorva {

class AppCoordinatorProtocol;

// The home tab's coordinator, as the app coordinator and the home screen drive it.
class HomeCoordinatorProtocol {
public:
    virtual ~HomeCoordinatorProtocol() = default;
    virtual void navigate(const HomeCoordinatorDestination& destination) = 0;
    // True when the match screen was pushed; false when the event left the offer, without a
    // stack, or while a push is under way.
    virtual bool goToMatch(std::int64_t eventId, std::optional<std::int64_t> marketId,
                           std::optional<std::int64_t> tabIndex) {
        navigate(HomeDestination::Match{eventId, marketId, tabIndex});
        return true;
    }
    // Back to the tab's root screen, not animated.
    virtual void popToRoot() {}
    virtual std::shared_ptr<AppCoordinatorProtocol> appCoordinator() const { return nullptr; }
};

}  // namespace quorva
