#pragma once

#include "tests/app/DependencyInjection/LaunchedApp.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/ShiftedClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quorva::test {

// A new offer reaching a screen left open, as it reaches a player: the backend publishes it,
// the player leaves the app for longer than the offer's refresh period but shorter than a
// session, and on coming back the app fetches and installs it under the screen, with no restart.
// The backend is started with `backendOptions()`; the app with the walk's clock.
struct NewOfferWalk {
    static constexpr int kRefreshMinutes = 2;
    static constexpr int kSessionMinutes = 30;

    static std::vector<std::string> backendOptions() {
        return {"--db-profile", "small", "--remote-config-entry", "sqlite_offerRefreshMinutes=" + std::to_string(kRefreshMinutes),
                "--remote-config-entry", "splash_refreshSessionMinutes=" + std::to_string(kSessionMinutes)};
    }

    AppRun& app;
    testsupport::ShiftedClock& clock;
    std::string backendUrl;

    void publishAndComeBackLater() {
        const auto before = app.installedOffer();
        ASSERT_TRUE(before) << "an offer installed at launch";
        const auto published = testsupport::backendCall(backendUrl + "/_test/databases/next", platform::HttpMethod::post);
        ASSERT_TRUE(published && published->statusCode == 204) << "the backend publishes a new offer";
        QWidget& window = app.launch->window();
        window.showMinimized();
        ASSERT_TRUE(app.runUntil([&] { return window.isMinimized(); }));
        clock.skip(std::chrono::minutes(kRefreshMinutes + 1));
        window.showNormal();
        window.activateWindow();
        ASSERT_TRUE(app.runUntil([&] { return app.installedOffer() && *app.installedOffer() != *before; }))
            << "the new offer installed on coming back";
        EXPECT_TRUE(app.showsTabBar()) << "no restart through the splash";
    }
};

}  // namespace quorva::test
