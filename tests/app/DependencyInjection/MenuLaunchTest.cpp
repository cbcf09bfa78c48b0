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
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The menu walk, and the divider under the menu's header.
struct MenuLaunchWalk : MenuWalk {
    QWidget* divider() const { return panel()->findChild<QWidget*>(QStringLiteral("vod.evidavozide.menu.headerDivider")); }
};

// A finger drawn across the window: every event goes to the widget first under it, as the finger
// stays put on the window while that widget moves.
void dragOnWindow(QWidget& window, QPoint from, QPoint to) {
    QPointer<QWidget> hit = window.childAt(from);
    ASSERT_FALSE(hit.isNull());
    const auto at = [&](QPoint p) { return hit->mapFrom(&window, p); };
    QTest::mousePress(hit, Qt::LeftButton, {}, at(from));
    const int steps = 6;
    for (int i = 1; i <= steps && hit; ++i) QTest::mouseMove(hit, at(from + (to - from) * i / steps));
    if (hit) QTest::mouseRelease(hit, Qt::LeftButton, {}, at(to));
}

TEST(MenuLaunch, AnEdgeSwipeOverARowOpensTheMenuAlone_EscapeOrADragLeftClosesIt) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ASSERT_TRUE(sports.openTab());
    MenuLaunchWalk menu{{app}};
    QWidget& window = app.launch->window();
    const auto stackDepth = [&](std::size_t tab) { return app.tabStack(tab)->viewControllers().size(); };

    // A sport's whole-offer row, where the window's left edge crosses it: its tap opens the sport.
    QPoint edge;
    ASSERT_TRUE(app.runUntil([&] {
        for (auto* row : window.findChildren<AllOfferButton*>()) {
            if (!row->isVisible()) continue;
            const QPoint at(4, onWindow(row).center().y());
            QWidget* hit = window.childAt(at);
            if (hit && (hit == row || row->isAncestorOf(hit))) {
                edge = at;
                return true;
            }
        }
        return false;
    })) << "a whole-offer row under the left edge";

    // Swiped from the edge over the row: the menu, painted on the window, and nothing pushed.
    ASSERT_NO_FATAL_FAILURE(dragOnWindow(window, edge, edge + QPoint(300, 0)));
    ASSERT_TRUE(app.runUntil([&] { return menu.menuIsOpen() && platform::ui::Animations::running() == 0; }));
    EXPECT_EQ(stackDepth(SportsTabWalk::kSportsTab), 1u) << "the row under the swipe opened nothing";
    const QPoint inPanel(menu.panel()->width() / 2, menu.panel()->height() - 8);
    EXPECT_TRUE(near(onScreen(window).pixelColor(menu.panel()->mapTo(&window, inPanel)),
                     menu.panel()->grab().toImage().pixelColor(inPanel)))
        << "the menu on the window";

    // Escape slides it out.
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return menu.menuIsClosed(); })) << "Escape closes the menu";

    // A tap at the edge, with no swipe, is the row's.
    QTest::mouseClick(window.childAt(edge), Qt::LeftButton, {}, window.childAt(edge)->mapFrom(&window, edge));
    ASSERT_TRUE(app.runUntil([&] { return sports.sportPage() != nullptr; })) << "the row's sport";
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return stackDepth(SportsTabWalk::kSportsTab) == 1; }));

    // Drawn left by half its width from a row of it, the open menu slides out and opens no entry.
    ASSERT_TRUE(menu.openMenu());
    QWidget* entry = app.shown("vod.evidavozide.menu.settings.darkMode");
    ASSERT_NE(entry, nullptr);
    const QPoint onEntry = entry->mapTo(&window, QPoint(entry->width() * 3 / 4, entry->height() / 2));
    ASSERT_NO_FATAL_FAILURE(dragOnWindow(window, onEntry, onEntry - QPoint(menu.panel()->width() / 2, 0)));
    ASSERT_TRUE(app.runUntil([&] { return menu.menuIsClosed() && platform::ui::Animations::running() == 0; }))
        << "a drag to the left closes the menu";
    EXPECT_EQ(stackDepth(0), 1u) << "the entry under the finger opened nothing";
    EXPECT_EQ(app.tabBar()->selectedIndex(), static_cast<int>(SportsTabWalk::kSportsTab));
}

// One frame of the animations: the event loop runs until a probe animation, stepped by the same
// timer as the menu's slide, has moved once.
void nextAnimationFrame() {
    QVariantAnimation probe;
    probe.setDuration(1000);
    probe.setStartValue(0.0);
    probe.setEndValue(1.0);
    bool stepped = false;
    QObject::connect(&probe, &QVariantAnimation::valueChanged, [&] { stepped = probe.currentTime() > 0; });
    probe.start();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return stepped; }));
}

// A quick flick to the left on the open menu, at the app's own animation speed: about 110 px in
// a few frames, the pointer moved a step a frame, then let go. The menu slides out and the burger
// button it covered is painted on the window again.
TEST(MenuLaunch, AQuickFlickLeftClosesTheOpenMenu) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    QWidget& window = app.launch->window();
    window.resize(390, 844);
    MenuLaunchWalk menu{{app}};
    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(testsupport::animationsAtRest());
    testsupport::ShortAnimations appSpeed(1.0);

    const QPoint from(menu.panel()->width() * 3 / 4, menu.panel()->height() / 2);
    const QPoint to = from - QPoint(110, 0);
    QPointer<QWidget> hit = window.childAt(from);
    ASSERT_FALSE(hit.isNull());
    const auto at = [&](QPoint p) { return hit->mapFrom(&window, p); };
    QTest::mousePress(hit, Qt::LeftButton, {}, at(from));
    const int steps = 8;
    for (int i = 1; i <= steps && hit; ++i) {
        ASSERT_NO_FATAL_FAILURE(nextAnimationFrame());
        QTest::mouseMove(hit, at(from + (to - from) * i / steps));
    }
    ASSERT_FALSE(hit.isNull());
    QTest::mouseRelease(hit, Qt::LeftButton, {}, at(to));
    ASSERT_TRUE(app.runUntil([&] { return platform::ui::Animations::running() == 0; }));
    EXPECT_TRUE(menu.menuIsClosed()) << "the menu at " << menu.tabs()->menuOriginX();
    EXPECT_NEAR(menu.tabs()->menuOriginX(), -0.8 * window.width(), 1);
    EXPECT_EQ(menu.tabs()->backgroundMenuAlpha(), 0);

    // Where the open menu lay, the window shows what it paints with the menu closed: the tab's
    // screen, with neither the menu nor the dimming over it.
    const QImage screen = onScreen(window);
    const QImage closed = window.grab().toImage();
    int same = 0;
    int looked = 0;
    for (int y = 4; y < window.height(); y += 8) {
        for (int x = 4; x < menu.panel()->width(); x += 8) {
            ++looked;
            same += near(screen.pixelColor(x, y), closed.pixelColor(QPoint(x, y) * closed.devicePixelRatio())) ? 1 : 0;
        }
    }
    EXPECT_GT(same, looked * 95 / 100) << "the window painted with the menu closed";
    if (::testing::Test::HasFailure()) screen.save(QStringLiteral("/tmp/menu-after-flick.png"));
}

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
    // Home's event rows, built in the light look, write their match in the dark look's ink.
    ASSERT_TRUE(testsupport::animationsAtRest());
    auto* match = app.shown("vod.evidavozide.home.bet.teamlabel");
    ASSERT_NE(match, nullptr);
    const auto darkInk = ResourceLookup::color(R::color::content_Reverse1(), Appearance::dark);
    ASSERT_TRUE(darkInk);
    const QImage shown = onScreen(app.launch->window()).copy(QRect(match->mapTo(match->window(), QPoint()), match->size()));
    EXPECT_TRUE(shows(shown, *darkInk)) << "the match's text in " << darkInk->name().toStdString();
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
