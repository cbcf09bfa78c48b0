#pragma once

#include <string>
#include <vector>

namespace quorva {

class LiveNotificationsTrackingUseCaseProtocol {
public:
    virtual ~LiveNotificationsTrackingUseCaseProtocol() = default;
    // The page "notifications_live".
    virtual void trackScreen() = 0;
    // The page of one sport, under the chapter "notifications_live".
    virtual void trackSportScreen(const std::string& sportName) = 0;
    // The global switch's click under "notifications_live".
    virtual void trackToggle(bool isOn) = 0;
    // The click "toggle_on" or "toggle_off" under the caller's chapters (the my-bets banner).
    virtual void trackOptinToggle(bool isOn, const std::vector<std::string>& chapters) = 0;
};

}  // namespace quorva
