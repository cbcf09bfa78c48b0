// The side menu of the launched app against quorva-backend, reached by the burger button: each
// entry opens its screen on the home tab, and the dark-mode setting recolours the running app.
#include "tests/app/DependencyInjection/MenuWalk.h"
#include "app/Feature/Scan/Presentation/CameraSettingsViewController.h"
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Menu/Presentation/ContactViewController.h"
#include "app/Feature/Menu/Presentation/DarkModeSettingsViewController.h"
#include "app/Feature/Menu/Presentation/HowToBetViewController.h"
#include "app/Feature/Menu/Presentation/LegalAndRulesViewController.h"
#include "app/Feature/Menu/Presentation/UnderstandOddsViewController.h"
#include "app/Feature/Privacy/Presentation/ManageCookiesViewController.h"
#include "app/Feature/Promos/Presentation/PromosViewController.h"
#include "app/Navigation/TabBar/ZNTTabBarController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The menu walk, and the divider under the menu's header.
struct MenuLaunchWalk : MenuWalk {
    QWidget* divider() const { return panel()->findChild<QWidget*>(QStringLiteral("vod.evidavozide.menu.headerDivider")); }
};

TEST(MenuLaunch, EachEntryOpensItsScreenAndDarkModeRecoloursTheApp) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    MenuLaunchWalk menu{{app}};

    // Settings shows unfolded, help and legal folded.
    ASSERT_TRUE(menu.openMenu());
    EXPECT_NE(app.shown("vod.evidavozide.menu.settings.darkMode"), nullptr);
    EXPECT_EQ(app.shown("vod.evidavozide.menu.help.contact"), nullptr);
    EXPECT_EQ(app.shown("vod.evidavozide.menu.legalAndRules.legal"), nullptr);
    // Help unfolds and folds again by its heading.
    ASSERT_TRUE(app.click("vod.evidavozide.menu.help.header"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.menu.help.contact") != nullptr; }));
    EXPECT_NE(app.shown("vod.evidavozide.menu.header.chevronExpanded"), nullptr);
    ASSERT_TRUE(app.click("vod.evidavozide.menu.help.header"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.menu.help.contact") == nullptr; }));
    // The close button slides it out.
    ASSERT_TRUE(app.click("vod.evidavozide.menu.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return menu.menuIsClosed(); }));

    // Every entry that opens a screen in the app, by its heading and row.
    struct Entry {
        const char* heading;  // to unfold first; none for the settings rows
        const char* row;
        std::function<bool()> opened;
    };
    const std::vector<Entry> entries{
        {"vod.evidavozide.menu.help.header", "vod.evidavozide.menu.help.howtobet",
         [&] { return menu.opened<HowToBetViewController>(); }},
        {"vod.evidavozide.menu.help.header", "vod.evidavozide.menu.help.understandodds",
         [&] { return menu.opened<UnderstandOddsViewController>(); }},
        {"vod.evidavozide.menu.help.header", "vod.evidavozide.menu.help.contact",
         [&] { return menu.opened<ContactViewController>() && app.shown("vod.evidavozide.contact.phone"); }},
        {"vod.evidavozide.menu.legalAndRules.header", "vod.evidavozide.menu.legalAndRules.legal",
         [&] { return menu.opened<LegalAndRulesViewController>() && app.shown("vod.evidavozide.legal.rulesbetting"); }},
        {"vod.evidavozide.menu.legalAndRules.header", "vod.evidavozide.menu.legalAndRules.manage.cookies",
         [&] { return menu.opened<ManageCookiesViewController>(); }},
        {nullptr, "vod.evidavozide.menu.settings.camera", [&] { return menu.opened<CameraSettingsViewController>(); }},
        {nullptr, "vod.evidavozide.menu.settings.darkMode", [&] { return menu.opened<DarkModeSettingsViewController>(); }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.row);
        ASSERT_TRUE(menu.openMenu());
        if (entry.heading) {
            ASSERT_TRUE(app.click(entry.heading));
        }
        ASSERT_TRUE(app.click(entry.row));
        ASSERT_TRUE(entry.opened());
        if (std::string(entry.row) != "vod.evidavozide.menu.settings.darkMode") {
            ASSERT_TRUE(menu.back());
        }
    }

    // Dark, then light: the running app's colours change at once, no restart.
    const QColor lightWindow = QApplication::palette().color(QPalette::Window);
    const QColor lightHome = app.tabStack(0)->viewControllers().front()->view()->grab().toImage().pixelColor(2, 2);
    ASSERT_TRUE(app.click("vod.evidavozide.darkmode.dark"));
    ASSERT_TRUE(app.runUntil([&] { return currentAppearance() == Appearance::dark; }));
    const auto darkBackground = ResourceLookup::color(R::color::background_Primary(), Appearance::dark);
    ASSERT_TRUE(darkBackground);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), *darkBackground);
    auto* page = dynamic_cast<DarkModeSettingsViewController*>(menu.homeTop());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view()->palette().color(QPalette::Window), *darkBackground);
    EXPECT_TRUE(page->darkRadioRow()->isSelected());
    EXPECT_FALSE(page->lightRadioRow()->isSelected());
    EXPECT_EQ(app.launch->window().traitCollection().userInterfaceStyle, platform::ui::UserInterfaceStyle::dark);

    // The screens already open took the dark look too: home under the page, and the menu, its
    // hairline shown, its rows once more each once, and contact opened from it.
    ASSERT_TRUE(menu.back());
    const QColor darkHome = menu.homeTop()->view()->grab().toImage().pixelColor(2, 2);
    EXPECT_NE(darkHome, lightHome);
    EXPECT_LT(darkHome.lightness(), 128) << darkHome.name().toStdString();
    ASSERT_TRUE(menu.openMenu());
    EXPECT_TRUE(menu.divider()->isVisible());
    EXPECT_EQ(menu.panel()->palette().color(QPalette::Window), *darkBackground);
    ASSERT_TRUE(app.click("vod.evidavozide.menu.help.header"));
    ASSERT_TRUE(app.click("vod.evidavozide.menu.help.contact"));
    ASSERT_TRUE(menu.opened<ContactViewController>());
    EXPECT_LT(menu.homeTop()->view()->grab().toImage().pixelColor(2, 2).lightness(), 128);
    ASSERT_TRUE(menu.back());

    // Back to light from the menu, which closes by its cross: nothing of the dark look is left.
    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.settings.darkMode"));
    ASSERT_TRUE(menu.opened<DarkModeSettingsViewController>());
    ASSERT_TRUE(app.click("vod.evidavozide.darkmode.light"));
    ASSERT_TRUE(app.runUntil([&] { return currentAppearance() == Appearance::light; }));
    page = dynamic_cast<DarkModeSettingsViewController*>(menu.homeTop());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), lightWindow);
    EXPECT_EQ(page->view()->palette().color(QPalette::Window),
              *ResourceLookup::color(R::color::background_Primary(), Appearance::light));
    EXPECT_TRUE(page->lightRadioRow()->isSelected());
    ASSERT_TRUE(menu.back());
    EXPECT_EQ(menu.homeTop()->view()->grab().toImage().pixelColor(2, 2), lightHome);
    ASSERT_TRUE(menu.openMenu());
    EXPECT_FALSE(menu.divider()->isVisible());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return menu.menuIsClosed(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu.panel()->findChildren<QWidget*>(QStringLiteral("vod.evidavozide.menu.settingsitem")).size(), 1u)
        << "the rows of earlier openings are gone";
}

TEST(MenuLaunch, TheNewPromotionBadgeShowsUntilThePromotionsAreOpened) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    MenuLaunchWalk menu{{app}};

    // Nothing seen yet: the backend's latest promotion is new.
    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.menu.newbadge") != nullptr; })) << "the badge on promotions";
    ASSERT_TRUE(app.click("vod.evidavozide.menu.promositem"));
    ASSERT_TRUE(menu.opened<PromosViewController>()) << "the promotions on the home tab";
    ASSERT_TRUE(menu.back());

    // Opened once: the badge is gone, and stays gone.
    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.menu.promositem") != nullptr; }));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.menu.newbadge") == nullptr; }));
    ASSERT_TRUE(app.click("vod.evidavozide.menu.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return menu.menuIsClosed(); }));
}

}  // namespace
}  // namespace quorva::test
