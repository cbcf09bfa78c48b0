#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// One sport of the general settings: its name and how many of its types are on.
struct LiveNotificationsGeneralSportRowUIModel {
    std::int64_t id = 0;
    std::string label;
    std::string enabledNotificationsLabel;
    bool doEnabledNotificationsContainAtLeastOneElement = false;
    bool operator==(const LiveNotificationsGeneralSportRowUIModel&) const = default;
};

// What the general settings screen shows.
struct LiveNotificationsGeneralViewState {
    bool isGeneralToggleOn = false;
    bool shouldShowSportsList = false;
    bool shouldShowDisabledSystemNotificationAlert = false;
    bool shouldShowDisabledCookiesNotificationAlert = false;
    std::vector<LiveNotificationsGeneralSportRowUIModel> sportsModels;
    bool operator==(const LiveNotificationsGeneralViewState&) const = default;
};

}  // namespace quorva
