/*
 * Checks who hears about a brightness change and which value they get. A change made by the player
 * is put on each observer's own queue, while one made by the app only alters the stored value. The
 * tests run the queue by hand, so they can act between the change and its delivery. The same scale
 * from 0 to 1 applies to both kinds of change.
 */
#include "platform/screen/ScreenBrightness.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(ScreenBrightness, OnlyThePlayersChangesAreAnnounced_WithTheChosenValue_OnTheObserversQueue) {
    ScreenBrightness screen(0.5);
    auto queue = std::make_shared<ManualQueue>();
    std::vector<double> heard;
    screen.addObserver(queue, [&](double value) { heard.push_back(value); });

    screen.setBrightness(1.0);
    screen.playerDidChangeBrightness(0.3);
    EXPECT_TRUE(heard.empty()) << "announced inside the call";
    screen.setBrightness(1.0);
    queue->runUntilIdle();

    // The app's own settings stay silent, and the delivery carries what the player chose,
    // not what the screen shows when it arrives.
    EXPECT_EQ(heard, (std::vector<double>{0.3}));
    EXPECT_EQ(screen.brightness(), 1.0);
}

TEST(ScreenBrightness, RemovedObserver_HearsNothingThatWasAlreadyQueued) {
    ScreenBrightness screen;
    auto queue = std::make_shared<ManualQueue>();
    std::vector<std::string> heard;
    const auto first = screen.addObserver(queue, [&](double) { heard.push_back("first"); });
    screen.addObserver(queue, [&](double) { heard.push_back("second"); });

    // Both deliveries are on the queue before the first observer goes, so its removal must also
    // silence what is already waiting.
    screen.playerDidChangeBrightness(0.2);
    screen.removeObserver(first);
    screen.removeObserver(first);  // twice is harmless
    queue->runUntilIdle();

    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
    // The second removal with the same token took no other observer away.
    EXPECT_EQ(screen.observerCount(), 1U);
}

TEST(ScreenBrightness, ValuesAreKeptOnTheScreensScale) {
    struct Case {
        const char* name;
        double given;
        double kept;
        bool announced;
    };
    // A value off the scale is moved to the nearest end and announced in that form: 3.0 is kept
    // and heard as 1.0. Not a number has no nearest end, so the starting 0.7 stays and nobody is
    // told.
    const Case cases[] = {
        {"inside", 0.42, 0.42, true},
        {"below zero", -0.5, 0.0, true},
        {"above one", 3.0, 1.0, true},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0.7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool byPlayer : {false, true}) {
            SCOPED_TRACE(byPlayer ? "player" : "app");
            ScreenBrightness screen(0.7);
            auto queue = std::make_shared<ManualQueue>();
            std::vector<double> heard;
            screen.addObserver(queue, [&](double value) { heard.push_back(value); });
            byPlayer ? screen.playerDidChangeBrightness(c.given) : screen.setBrightness(c.given);
            queue->runUntilIdle();
            // This also catches a stored NaN, which compares equal to nothing.
            EXPECT_EQ(screen.brightness(), c.kept);
            EXPECT_EQ(heard, byPlayer && c.announced ? std::vector<double>{c.kept} : std::vector<double>{});
        }
    }
}

}  // namespace
}  // namespace platform
