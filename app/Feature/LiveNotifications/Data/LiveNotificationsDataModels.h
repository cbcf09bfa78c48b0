#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// One notification type a sport offers, as the bundled list gives it.
struct LiveNotificationsTypeDataModel {
    std::string id;
    std::string label;
    std::string icon;
    bool isEnabledByDefault = false;
    bool operator==(const LiveNotificationsTypeDataModel&) const = default;
};

// One sport of the bundled list, its types in display order.
struct LiveNotificationsSportDataModel {
    std::int64_t sportId = 0;
    std::string sportName;
    std::vector<LiveNotificationsTypeDataModel> notifications;
    bool operator==(const LiveNotificationsSportDataModel&) const = default;
};

}  // namespace quorva
