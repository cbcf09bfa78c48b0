/*
 * Fake coordinator that opens nothing and writes each requested destination as a string into one
 * list, in call order. For a sport only the id is kept; the name and the notification types passed
 * along are dropped, so a test cannot check them here.
 */
#pragma once

#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSettingsCoordinatorProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// Keeps where the live-score settings asked to go: "sport <id>", "system", "cookies".
class RecordingLiveNotificationsSettingsCoordinator final : public LiveNotificationsSettingsCoordinatorProtocol {
public:
    void showSportDetail(std::int64_t sportId, const std::string&, const std::vector<LiveNotificationTypeDomainModel>&) override {
        routes.push_back("sport " + std::to_string(sportId));
    }
    void openSystemNotificationSettings() override { routes.push_back("system"); }
    void openManageCookies() override { routes.push_back("cookies"); }

    std::vector<std::string> routes;
};

}  // namespace quorva::test
