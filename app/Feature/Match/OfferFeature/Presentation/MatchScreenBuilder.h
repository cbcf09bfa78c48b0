#pragma once

#include "app/Feature/Promos/Presentation/PromosCoordinatorProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include "platform/notifications/NotificationBroadcaster.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quorva {

class MatchTabsViewController;

// The one place where the match screen is put together, for every coordinator that opens it.
class MatchScreenBuilder {
public:
    struct Options {
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
        // Opens a promotion banner's link; none leaves the banner inert.
        std::shared_ptr<PromosCoordinatorProtocol> promosCoordinator;
        // The web pages' loader timing.
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    // None, with the warning logged, when the offer does not hold the event.
    static std::shared_ptr<MatchTabsViewController> make(std::int64_t eventId, std::optional<std::int64_t> marketId,
                                                         std::optional<std::int64_t> tabIndex, Options options);
};

}  // namespace quorva
