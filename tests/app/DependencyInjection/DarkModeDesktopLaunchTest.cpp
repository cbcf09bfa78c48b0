// The dark-mode setting's "automatic" choice in the launched app against quorva-backend: the app
// takes the colour scheme the desktop's settings portal reports, follows its changes while the
// choice stands, and keeps a forced look whatever the desktop says.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Menu/Presentation/DarkModeSettingsViewController.h"
#include "tests/app/DependencyInjection/MenuWalk.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/DesktopPortalBus.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(DarkModeDesktopLaunch, AutomaticFollowsTheDesktopsColourScheme_AForcedLookStays) {
    testsupport::DesktopPortalBus desktop(2);
    ASSERT_FALSE(desktop.address().isEmpty());
    // The app joins the session bus after its first frame, so after this.
    qputenv("DBUS_SESSION_BUS_ADDRESS", desktop.address().toLocal8Bit());
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    const auto darkBackground = ResourceLookup::color(R::color::background_Primary(), Appearance::dark);
    ASSERT_TRUE(darkBackground);
    const auto homeCorner = [&] { return app.tabStack(0)->viewControllers().front()->view()->grab().toImage().pixelColor(2, 2); };
    const auto looks = [&](Appearance appearance) {
        return [appearance, darkBackground] {
            return currentAppearance() == appearance &&
                   (QApplication::palette().color(QPalette::Window) == *darkBackground) == (appearance == Appearance::dark);
        };
    };

    // A first launch follows the desktop, light here; the desktop turns dark, and so does the app.
    ASSERT_TRUE(app.runUntil(looks(Appearance::light)));
    const QColor lightHome = homeCorner();
    desktop.setScheme(1);
    ASSERT_TRUE(app.runUntil(looks(Appearance::dark)));
    EXPECT_LT(homeCorner().lightness(), 128) << homeCorner().name().toStdString();
    EXPECT_EQ(app.launch->window().traitCollection().userInterfaceStyle, platform::ui::UserInterfaceStyle::dark);

    // Forced dark, the desktop's light is not taken.
    MenuWalk menu{app};
    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.settings.darkMode"));
    ASSERT_TRUE(menu.opened<DarkModeSettingsViewController>());
    ASSERT_TRUE(app.click("vod.evidavozide.darkmode.dark"));
    desktop.setScheme(2);
    // Back to automatic: the desktop's light, which it announced meanwhile.
    ASSERT_TRUE(app.click("vod.evidavozide.darkmode.auto"));
    ASSERT_TRUE(app.runUntil(looks(Appearance::light)));
    ASSERT_TRUE(app.click("vod.evidavozide.darkmode.dark"));
    ASSERT_TRUE(app.runUntil(looks(Appearance::dark)));

    // Forced light, the desktop's dark is not taken; automatic again takes it.
    ASSERT_TRUE(app.click("vod.evidavozide.darkmode.light"));
    ASSERT_TRUE(app.runUntil(looks(Appearance::light)));
    desktop.setScheme(1);
    ASSERT_TRUE(app.click("vod.evidavozide.darkmode.auto"));
    ASSERT_TRUE(app.runUntil(looks(Appearance::dark)));
    desktop.setScheme(2);
    ASSERT_TRUE(app.runUntil(looks(Appearance::light)));
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 1; }));
    EXPECT_EQ(homeCorner(), lightHome);
}

}  // namespace
}  // namespace quorva::test
