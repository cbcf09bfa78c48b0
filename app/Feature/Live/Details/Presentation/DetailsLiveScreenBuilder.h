#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/notifications/NotificationBroadcaster.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quorva {

class DetailsLiveTabsViewController;

// The live-details screen of a stored bet's event, for every coordinator that opens it.
class DetailsLiveScreenBuilder {
public:
    struct Options {
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        // Opens the live-notification settings (of one sport); none leaves the alert's button inert.
        std::function<void(std::optional<std::int64_t> sportId)> openNotificationSettings;
        // Where the app's comings back are told; none leaves the bell as read at load and taps.
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
    };

    // None, with a warning, when no bet on the event is stored.
    static std::shared_ptr<DetailsLiveTabsViewController> make(std::int64_t eventId,
                                                               std::optional<std::int64_t> selectedTabIndex,
                                                               Options options);
};

}  // namespace quorva
