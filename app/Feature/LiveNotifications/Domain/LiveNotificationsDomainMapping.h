#pragma once

#include "app/Feature/LiveNotifications/Data/LiveNotificationsDataModels.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainModels.h"

#include <set>
#include <string>
#include <vector>

namespace quorva {

class LiveNotificationsDomainMapping {
public:
    // The push tag of a type in a sport: "{typeId}_{sportId}".
    static std::string tag(const std::string& typeId, std::int64_t sportId);
    // Every sport of the defaults, in their order, each type on when its tag is stored exactly.
    static std::vector<LiveNotificationsSportDomainModel> map(const std::set<std::string>& optinSports,
                                                             const std::vector<LiveNotificationsSportDataModel>& defaultSports);
};

}  // namespace quorva
