/*
 * Plays short sequences of events against a BrightnessSystemService built over a real
 * ScreenBrightness and a hand-driven main queue. Each row of the table gives a starting
 * brightness, the steps and the brightness expected at the end; the test turns the steps into
 * calls in order. Because the queue runs only when told to, a row decides whether a player's
 * change is still waiting when the page comes or goes. A separate test destroys the service while
 * a change is queued.
 */
#include "app/Utils/Brightness/BrightnessSystemService.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/screen/ScreenBrightness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

// One thing that happens to the code page: it appears or disappears, the player moves the
// brightness by hand, or the main queue gets its turn.
struct Step {
    enum Kind { appear, disappear, player, mainQueueTurn } kind;
    // Read for player steps alone; the other kinds leave it at 0.
    double value = 0;
};
constexpr Step appear{Step::appear};
constexpr Step disappear{Step::disappear};
constexpr Step turn{Step::mainQueueTurn};
constexpr Step player(double value) { return {Step::player, value}; }

struct Case {
    std::string name;
    // The screen has this brightness before the service is built.
    double initial;
    std::vector<Step> steps;
    double expected;  // the screen's brightness after the steps
};

// GoogleTest finds this overload by argument lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BrightnessSystemServiceTest : public ::testing::TestWithParam<Case> {};

TEST_P(BrightnessSystemServiceTest, TheScreenShowsWhatThePlayerExpects) {
    const Case& c = GetParam();
    platform::ScreenBrightness screen(c.initial);
    auto mainQueue = std::make_shared<platform::ManualQueue>();
    BrightnessSystemService service(screen, mainQueue);
    for (const Step& step : c.steps) {
        switch (step.kind) {
            case Step::appear:
                service.setMaxBrightness();
                // Checked at each appearance, so a second one in a row must also leave the screen
                // at full.
                EXPECT_EQ(screen.brightness(), 1.0) << "the page shows at full brightness";
                break;
            case Step::disappear: service.restoreBrightness(); break;
            case Step::player: screen.playerDidChangeBrightness(step.value); break;
            case Step::mainQueueTurn: mainQueue->runUntilIdle(); break;
        }
    }
    // Drain whatever the steps left queued, so a late write to the screen shows up in the final
    // value.
    mainQueue->runUntilIdle();
    EXPECT_EQ(screen.brightness(), c.expected);
}

// Queue order is what the rows vary. In the row with the change still queued, the screen goes 0.4,
// 1.0, back to 0.4, then 0.6 by hand, then 1.0 again, and leaving must give 0.6, not the older
// 0.4.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BrightnessSystemServiceTest,
    ::testing::Values(
        Case{"shown then left", 0.4, {appear, turn, disappear}, 0.4},
        Case{"left and entered again quickly", 0.4, {appear, disappear, appear, turn, disappear}, 0.4},
        Case{"entered, left, entered, left with turns between", 0.4,
             {appear, turn, disappear, turn, appear, turn, disappear}, 0.4},
        Case{"player darkens while the page shows", 0.4, {appear, player(0.6), turn, disappear}, 0.6},
        Case{"player's change still queued when the page comes back", 0.4,
             {appear, disappear, player(0.6), appear, turn, disappear}, 0.6},
        Case{"player's choice outlives a second visit", 0.4,
             {appear, player(0.7), turn, disappear, turn, appear, turn, disappear}, 0.7},
        Case{"already at full brightness", 1.0, {appear, disappear}, 1.0},
        Case{"player went to full brightness before the page", 0.4, {player(1.0), turn, appear, disappear}, 1.0},
        Case{"left without having been shown", 0.4, {player(0.8), turn, disappear}, 0.8},
        Case{"two appearances in a row", 0.4, {appear, appear, turn, disappear}, 0.4}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores here, so "player's" becomes
        // "player_s". Names must stay distinct after this replacement. The cast matters because
        // isalnum is undefined for negative char values.
        for (const char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(BrightnessSystemService, GoneServiceIsNotReachedByAQueuedChange) {
    platform::ScreenBrightness screen(0.4);
    auto mainQueue = std::make_shared<platform::ManualQueue>();
    // Held by pointer so the test can destroy the service while the queue and the screen live on.
    auto service = std::make_unique<BrightnessSystemService>(screen, mainQueue);
    screen.playerDidChangeBrightness(0.5);
    service.reset();
    // Destruction must also end the observation, or the screen would keep notifying an object that
    // is gone.
    EXPECT_EQ(screen.observerCount(), 0U);
    mainQueue->runUntilIdle();  // would write into the destroyed service
    EXPECT_EQ(screen.brightness(), 0.5);
}

}  // namespace
}  // namespace quorva
