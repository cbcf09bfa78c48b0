#pragma once

#include "app/Feature/LiveNotifications/Data/LiveNotificationsDataModels.h"
#include "app/Feature/LiveNotifications/Data/LiveNotificationsDataSourceProtocol.h"

#include <functional>
#include <optional>
#include <vector>

namespace quorva {

// The push profile's live-score entries, the bundled defaults, the once-only set-up flag and
// the system's permission, in one place for the use cases.
class LiveNotificationsRepositoryProtocol : public LiveNotificationsDataSourceProtocol {
public:
    virtual bool hasConfigured() const = 0;
    virtual void setHasConfigured(bool value) = 0;
    virtual std::optional<std::vector<LiveNotificationsSportDataModel>> getDefaultNotificationsBySport() const = 0;
    // True when the system lets the app show notifications; may answer on another thread.
    virtual void systemNotificationsStatus(std::function<void(bool)> completion) = 0;
};

}  // namespace quorva
