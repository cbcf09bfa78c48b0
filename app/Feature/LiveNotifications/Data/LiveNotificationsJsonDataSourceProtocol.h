#pragma once

#include "app/Feature/LiveNotifications/Data/LiveNotificationsDataModels.h"

#include <optional>
#include <vector>

namespace quorva {

class LiveNotificationsJsonDataSourceProtocol {
public:
    virtual ~LiveNotificationsJsonDataSourceProtocol() = default;
    // The sports offered for live-score notifications; nothing when the list is missing or unusable.
    virtual std::optional<std::vector<LiveNotificationsSportDataModel>> getDefaultNotificationsBySport() const = 0;
};

}  // namespace quorva
