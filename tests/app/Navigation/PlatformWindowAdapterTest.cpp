// The coordinator's window on a real platform window: what a restart tells the screens it
// retires, and the colour the window shows where no screen covers it.
#include "app/Navigation/PlatformWindowAdapter.h"

#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/NavigationController.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace quorva::test {
namespace {

// Counts the hooks that tell a screen it has gone.
class ProbeScreen final : public platform::ui::ViewController {
public:
    // The base class runs first in both hooks, so the probe stays an ordinary screen to the window
    // and only adds its counts.
    void viewDidDisappear(bool animated) override {
        platform::ui::ViewController::viewDidDisappear(animated);
        ++disappearances;
    }
    // Joining a container also calls this hook, with a parent. Only the null parent of a removal
    // counts as a departure.
    void didMove(platform::ui::ViewController* parent) override {
        platform::ui::ViewController::didMove(parent);
        if (!parent) ++departures;
    }

    int disappearances = 0;
    int departures = 0;
};

// The window is declared before the adapter because the adapter takes it in its constructor.
// Members are built from top to bottom and destroyed the other way round, so the adapter never
// outlives its window.
class PlatformWindowAdapterTest : public testsupport::WithApplication, public ::testing::Test {
protected:
    PlatformWindowAdapterTest() { window.resize(390, 844); }
    // The appearance outlives a test, and the colour test ends in dark: without this the next test
    // would start dark.
    ~PlatformWindowAdapterTest() override { switchAppearance(Appearance::light); }

    testsupport::ShortAnimations animations;
    platform::ui::Window window;
    PlatformWindowAdapter adapter{window, std::make_shared<AppScreenFactory>()};
};

TEST_F(PlatformWindowAdapterTest, RetireVisibleScreens_TellsTheTopMostScreenItDisappearedAndLeft) {
    struct Case {
        std::string name;
        // Puts screens on the window and gives the one on top.
        std::function<std::shared_ptr<ProbeScreen>(platform::ui::Window&)> arrange;
    };
    const std::vector<Case> cases{
        {"the top of the root's stack",
         [](platform::ui::Window& w) {
             auto top = std::make_shared<ProbeScreen>();
             auto stack = std::make_shared<platform::ui::NavigationController>(std::make_shared<ProbeScreen>());
             stack->pushViewController(top, false);
             w.setRootViewController(stack);
             return top;
         }},
        {"the root's top once what it presents is dismissed",
         [](platform::ui::Window& w) {
             auto top = std::make_shared<ProbeScreen>();
             auto root = std::make_shared<platform::ui::NavigationController>(top);
             w.setRootViewController(root);
             // The covered screen is the one returned below, not the presented one: retiring has
             // to dismiss the modal first and then still reach the screen under it.
             root->present(std::make_shared<platform::ui::NavigationController>(std::make_shared<ProbeScreen>()), false);
             return top;
         }},
    };
    // One window serves both cases, each of which replaces the root the case before it left.
    window.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto top = c.arrange(window);
        // A transition still running could report a disappearance late, and it would be taken for
        // one caused by the retirement.
        testsupport::processEventsUntil([] { return testsupport::animationsAtRest(); });
        // Being covered by a modal may already have counted as a disappearance, so the check below
        // compares with this value rather than with zero.
        const int disappearancesBefore = top->disappearances;
        adapter.retireVisibleScreens();
        EXPECT_EQ(window.rootViewController()->presentedViewController(), nullptr);
        EXPECT_GT(top->disappearances, disappearancesBefore);
        EXPECT_EQ(top->departures, 1);
    }
}

TEST_F(PlatformWindowAdapterTest, BackgroundColor_PaintsTheWindowAndFollowsTheAppearance) {
    switchAppearance(Appearance::light);
    adapter.setBackgroundColor(R::color::content_Night());
    window.show();
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        // The colour was set once, before the loop: in the dark pass only the switch itself can
        // have changed what the window paints.
        switchAppearance(appearance);
        const QColor night = *ResourceLookup::color(R::color::content_Night(), appearance);
        const QImage painted = onScreen(window);
        ASSERT_FALSE(painted.isNull());
        // The window has no root here, so its centre shows the bare background: pixel 195, 422 in
        // a picture of 390 by 844.
        EXPECT_TRUE(near(painted.pixelColor(painted.width() / 2, painted.height() / 2), night))
            << painted.pixelColor(painted.width() / 2, painted.height() / 2).name().toStdString() << " instead of "
            << night.name().toStdString();
    }
}

}  // namespace
}  // namespace quorva::test
