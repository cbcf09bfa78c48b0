#pragma once

#include <string>
#include <vector>

namespace quorva {

// What the live-score notification screens send to web analytics.
class LiveNotificationsTrackingRepositoryProtocol {
public:
    virtual ~LiveNotificationsTrackingRepositoryProtocol() = default;
    virtual void trackScreen() = 0;
    virtual void trackSportScreen(const std::string& sportName) = 0;
    virtual void trackToggle(bool isOn) = 0;
    virtual void trackOptinToggle(bool isOn, const std::vector<std::string>& chapters) = 0;
};

}  // namespace quorva
