#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainModels.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsPresentationModels.h"

#include <vector>

namespace quorva {

class LiveNotificationsPresentationMapping {
public:
    // One row per sport, same order, each counting its types on out of all its types.
    static std::vector<LiveNotificationsGeneralSportRowUIModel> mapSportRows(
        const std::vector<LiveNotificationsSportDomainModel>& sports);
};

}  // namespace quorva
