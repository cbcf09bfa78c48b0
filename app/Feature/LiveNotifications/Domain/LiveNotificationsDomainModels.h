#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// One notification type of one sport; `id` is its push tag "{typeId}_{sportId}".
struct LiveNotificationTypeDomainModel {
    std::string name;
    std::string id;
    std::string iconName;
    bool isOptIn = false;
    bool operator==(const LiveNotificationTypeDomainModel&) const = default;
};

struct LiveNotificationsSportDomainModel {
    std::int64_t sportId = 0;
    std::string sportName;
    std::vector<LiveNotificationTypeDomainModel> notificationTypes;
    bool operator==(const LiveNotificationsSportDomainModel&) const = default;
};

// The global switch as the screens show it, and every offered sport in display order.
struct LiveNotificationsSettingsDomainModel {
    bool isLiveNotificationsOptIn = false;
    std::vector<LiveNotificationsSportDomainModel> sportsConfigurations;
    bool operator==(const LiveNotificationsSettingsDomainModel&) const = default;
};

}  // namespace quorva
