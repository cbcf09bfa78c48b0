#pragma once

#include "platform/core/Url.h"

#include <optional>
#include <string>

namespace quorva {

// What the shared web-view screen is opened with.
struct WebPageModel {
    platform::Url url;
    std::optional<std::string> title;
    std::optional<std::string> errorTitle;
    std::optional<std::string> errorMessage;
    bool hasOwnProcessPool = true;
    // The coordinator answers the page's requests to leave it (the URL opens outside the app).
    bool leavesThroughCoordinator = false;
    bool operator==(const WebPageModel&) const = default;
};

// A screen the coordinator asks the window or the tab bar to show. The UI side builds the
// view controller for it with the builder its feature registered.
struct AppScreen {
    enum class Kind {
        splash, onboarding,
        homeTab, openBetsTab, sportsTab, boostedOddsTab, tombraSportsTab,
        map, darkModeSettings, legal, contact, howToBet, understandOdds, understandCombiBoost,
        understandTombraSports, forum, kowPage, debug, forumNotificationsSettings, liveNotificationsSettings,
        promos, scan, cameraAuthorization, cameraSettings, dematArea, privacyPopin, privateLifeCharter, partners, manageCookies,
        webview, batchDebugger,
        // The favourite events, pushed from the home tab.
        favoriteEvents,
        // A child coordinator's screen, named by `detail` (a child destination).
        childScreen,
    };

    Kind kind = Kind::splash;
    // What else the screen is opened on: the onboarding variant, the promotions category and
    // preview, the sport of the live settings, the child destination.
    std::string detail{};
    std::optional<WebPageModel> page{};

    bool operator==(const AppScreen&) const = default;

    // "map", "privacyPopin"...: how logs and tests name the screen.
    std::string name() const;
};

// What a screen on top of a tab is, for the floating bet-slip button and the cart origin.
enum class AppScreenIdentity { home, openBets, match, sports, sportDetails, favoriteEvents, boostedOdds, tombraSports, other };

}  // namespace quorva
