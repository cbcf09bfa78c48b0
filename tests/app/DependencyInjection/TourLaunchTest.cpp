// Every screen a player can reach, by real clicks from an empty data folder against
// quorva-backend, in light and in dark, with a picture of the window at each (scripts/tour
// keeps them). Each part of the app is a walk of its own from a fresh launch.
#include "tests/app/DependencyInjection/BetShareWalk.h"
#include "tests/app/DependencyInjection/MenuWalk.h"
#include "tests/app/DependencyInjection/PageScript.h"
#include "tests/app/DependencyInjection/SettledBetsWalk.h"
#include "tests/app/DependencyInjection/LiveBetWalk.h"
#include "tests/app/DependencyInjection/SportsTabWalk.h"
#include "tests/app/DependencyInjection/TombraSportsWalk.h"
#include "tests/app/DependencyInjection/TourPictures.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareViewController.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsTabViewController.h"
#include "app/Feature/Promos/Presentation/PromosViewController.h"
#include "app/Utils/Images/RemoteImage.h"
#include "platform/ui/Animations.h"
#include "app/Feature/Menu/Presentation/DarkModeSettingsViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridViewController.h"
#include "app/Utils/Resources/Appearance.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ScopedEnvironment.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"

#include <QtWidgets/QCalendarWidget>

#include <gtest/gtest.h>

#include <string>

namespace quorva::test {
namespace {

// A walk of the tour: a launch of its own, past the onboarding and the consent, in the look
// of the test's parameter, chosen in the side menu's settings as a player does.
class Tour : public ::testing::TestWithParam<Appearance> {
protected:
    // Each test reads its look from the suite's parameter, so one walk body serves both
    // appearances.
    bool dark() const { return GetParam() == Appearance::dark; }
    std::string look() const { return dark() ? "dark" : "light"; }

    // Takes a fresh launch past the splash, onboarding and consent to the tab bar. A failed
    // assertion returns from this helper alone, so the tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well. With a null firstScreens the same steps run without
    // pictures.
    void reachTheTabs(AppRun& app, TourPictures* firstScreens = nullptr) {
        if (firstScreens) {
            // These waits exist for the pictures: the splash has to be caught before the
            // onboarding text replaces it, so they come before passOnboarding.
            ASSERT_TRUE(app.runUntil([&] { return app.splash() != nullptr; }));
            firstScreens->picture(app, "splash");
            ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.onboarding.text") != nullptr; }));
            firstScreens->picture(app, "onboarding");
        }
        ASSERT_NO_FATAL_FAILURE(app.passOnboarding());
        ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar(); }));
        // The pop-in existing is not enough: its link is clicked by position in the text and a
        // picture may be taken, so the animations have to be over too.
        ASSERT_TRUE(app.runUntil([&] { return app.consentPopin() != nullptr && testsupport::animationsAtRest(); }));
        if (firstScreens) firstScreens->picture(app, "consent-popin");
        ASSERT_TRUE(app.clickLink("vod.evidavozide.privacypopin.continue",
                                  QString::fromStdString(R::string::privacyPopin::rejectAll())));
        ASSERT_TRUE(app.consentPopinClosed());
        // The light walks keep the appearance the app starts with on an empty data folder. The
        // dark ones go on through the menu's settings.
        if (!dark()) return;
        MenuWalk menu{app};
        ASSERT_TRUE(menu.openMenu());
        ASSERT_TRUE(app.click("vod.evidavozide.menu.settings.darkMode"));
        ASSERT_TRUE(menu.opened<DarkModeSettingsViewController>());
        ASSERT_TRUE(app.click("vod.evidavozide.darkmode.dark"));
        // Waits for the appearance itself to change, not just for the click, so the pictures that
        // follow are taken in dark. The last step then leaves the settings page, and the walk
        // starts from the tabs as in light.
        ASSERT_TRUE(app.runUntil([] { return currentAppearance() == Appearance::dark; }));
        ASSERT_TRUE(menu.back());
    }
    // The prefix keeps the looks and the walks apart: the menu walk in dark gets "dark-menu-", the
    // pool walk in light "light-pool-".
    TourPictures pictures(const std::string& part) { return TourPictures(look() + "-" + part + "-"); }
};

// The screens that show once their identifier is on the window.
bool reached(AppRun& app, const std::string& identifier) {
    // Polls until the identifier is shown and gives false if it never is. It asserts nothing
    // itself, so the caller has to check the result.
    return app.runUntil([&] { return app.shown(identifier) != nullptr; });
}

// The home carousel's advert in view shows its picture, loaded and faded in.
bool advertPictureShown(AppRun& app) {
    // The advert in view is the one lying across the carousel's middle. In a carousel 400 wide the
    // middle is 200: an image at 0 with width 400 spans 0 to 399 and is taken, while its neighbour
    // starting at 400 is not.
    return app.runUntil([&] {
        QWidget* carousel = app.shown("vod.evidavozide.advert.carousel");
        if (!carousel) return false;
        for (auto* image : carousel->findChildren<RemoteImageView*>()) {
            // An image's own position is relative to its direct parent, so its corner is mapped to
            // the carousel before being compared with the carousel's width.
            const QRect area(image->mapTo(carousel, QPoint(0, 0)), image->size());
            if (image->isVisible() && area.left() <= carousel->width() / 2 && area.right() >= carousel->width() / 2) {
                // The first image across the middle decides this poll, even when it is not ready.
                // Its picture has to be loaded, its indicator hidden and no animation running;
                // otherwise the next poll looks again, which also copes with the carousel having
                // moved on.
                return image->image().has_value() && !image->currentIndicatorView()->isVisible() &&
                       platform::ui::Animations::running() == 0;
            }
        }
        return false;
    });
}

// Walks home and what its side menu leads to. Each page is left before the menu is opened again,
// so every visit starts from home's root page.
TEST_P(Tour, HomeTheSideMenuAndItsPages) {
    // The declaration order matters in these tests: locals are destroyed in reverse, so the app
    // goes first, then its data folder, then the backend it talks to.
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    auto tour = pictures("menu");
    // This is the walk that passes its pictures in, so the splash, onboarding and consent are
    // pictured once for each look.
    ASSERT_NO_FATAL_FAILURE(reachTheTabs(app, &tour));
    ASSERT_TRUE(reached(app, "vod.evidavozide.advert.carousel"));
    ASSERT_TRUE(advertPictureShown(app));
    tour.picture(app, "home");

    MenuWalk menu{app};
    ASSERT_TRUE(menu.openMenu());
    tour.picture(app, "menu");
    ASSERT_TRUE(app.click("vod.evidavozide.menu.help.header"));
    ASSERT_TRUE(app.click("vod.evidavozide.menu.legalAndRules.header"));
    // The legal row belongs to the section unfolded last, so seeing it means the menu is ready for
    // its unfolded picture.
    ASSERT_TRUE(reached(app, "vod.evidavozide.menu.legalAndRules.legal"));
    tour.picture(app, "menu-unfolded");
    ASSERT_TRUE(menu.closeMenu());

    // Each page the menu opens on home's stack, and back.
    for (const MenuWalk::Page& page : MenuWalk::pages()) {
        // Names the page in any failure inside the loop, where the line alone would not tell which
        // page it was.
        SCOPED_TRACE(page.name);
        ASSERT_TRUE(menu.openPage(page));
        tour.picture(app, page.name);
        ASSERT_TRUE(menu.back());
    }

    // The promotions, the map and the scan, each from its menu row.
    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.promositem"));
    // The cast gives null while another page is on top of home's stack, so the wait covers the
    // push, the arrival of the promotions and the loader leaving.
    ASSERT_TRUE(app.runUntil([&] {
        auto* promos = dynamic_cast<PromosViewController*>(menu.homeTop());
        return promos && !promos->data().empty() && !promos->isLoaderShown();
    }));
    tour.picture(app, "promotions");
    ASSERT_TRUE(app.click("navigation.back"));
    // One controller left on the stack means the pushed page has been popped and home's root is
    // back.
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 1; }));

    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.mapitem"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.zntmap.map"));
    tour.picture(app, "map");
    ASSERT_TRUE(app.click("vod.evidavozide.zntmap.centerUserLocation"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.zntmap.settings.title"));
    tour.picture(app, "map-location-popin");
    ASSERT_TRUE(app.click("vod.evidavozide.zntmap.settings.cancel"));
    // The pop-in has to be gone before the back button is clicked, as that button belongs to the
    // map page underneath.
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.zntmap.settings.title"); }));
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 1; }));

    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.scanitem"));
    // The scan row may lead to the camera authorization page or to the scanner itself, and either
    // one counts as arrived.
    ASSERT_TRUE(app.runUntil([&] {
        return app.shown("vod.evidavozide.cameraAuthorization") || app.shown("vod.evidavozide.scan");
    }));
    tour.picture(app, "scan");
    // Comes after the last picture, so that it covers the whole walk. A failed assertion earlier
    // returns before reaching it.
    tour.expectAllWritten();
}

// One continuous path: a match and its tabs, back to the sport's list, then three outcomes taken
// through the cart to a code and on to my bets. Later steps depend on the state left by earlier
// ones, such as the three selections.
TEST_P(Tour, SportsAMatchTheBetSlipAreaAndMyBets) {
    // The remote configuration entry turns on the match's forum tab, which this walk clicks
    // further down.
    testsupport::BackendProcess backend({"--db-profile", "small", "--remote-config-entry", "forum_isMatchTabEnabled=true"});
    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    // The certificate goes into the data folder before the app is launched on it. The walks that
    // don't install one stop before validating a bet.
    installClientCertificate(data.path(), certificates);
    AppRun app(data.path(), backend.url());
    auto tour = pictures("sports");
    ASSERT_NO_FATAL_FAILURE(reachTheTabs(app));
    SportsTabWalk sports{app};

    ASSERT_TRUE(sports.openTab());
    tour.picture(app, "sports");
    ASSERT_TRUE(sports.openFirstSport());
    tour.picture(app, "sport-page");

    // A match: its markets, statistics and forum tabs.
    auto headers = sports.cells<EventDetailsTableViewCell>();
    ASSERT_FALSE(headers.empty());
    auto* full = headers.front()->eventInformationsView()->fullViewButton();
    QTest::mouseClick(full, Qt::LeftButton, {}, full->rect().center());
    // Looks up the top controller at each call, so it gives null until the match page has been
    // pushed and no stale pointer is kept.
    const auto match = [&] { return dynamic_cast<MatchTabsViewController*>(sports.top()); };
    ASSERT_TRUE(app.runUntil([&] { return match() && match()->tabRow()->isVisible(); }));
    ASSERT_TRUE(reached(app, "vod.evidavozide.match.header.match"));
    tour.picture(app, "match");
    // The streamed lambda runs only if the click fails. It then lists the match tabs with their
    // visibility and the number of pages, which tells a missing tab from a hidden one.
    ASSERT_TRUE(app.click("vod.evidavozide.match.tab.head-to-head")) << [&] {
        std::string tabs;
        for (auto* tab : app.launch->window().findChildren<QWidget*>()) {
            if (tab->objectName().startsWith(QStringLiteral("vod.evidavozide.match.tab"))) {
                tabs += tab->objectName().toStdString() + (tab->isVisible() ? " shown" : " hidden") + "; ";
            }
        }
        return "tabs: " + tabs + "pages " + std::to_string(match() ? match()->pages().size() : 0);
    }();
    StatsWidgetViewController* stats = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        for (const auto& page : match()->pages()) {
            // The match holds several pages at once, so the type alone is not enough: the page's
            // view must be visible to be the one the tab selected.
            if (auto* typed = dynamic_cast<StatsWidgetViewController*>(page.get()); typed && typed->view()->isVisible()) stats = typed;
        }
        return stats && stats->viewState() == StatsWidgetViewState::didShowSuccessfully;
    }));
    // The script gives an empty string while the widget element does not exist, so early polls
    // simply don't match "shown" rather than failing on a null element.
    ASSERT_TRUE(pageShows(app, stats->webView(),
                          "document.getElementById('widget') ? document.getElementById('widget').getAttribute('data-state') : ''",
                          "shown"));
    // The loader leaves a moment after the widget shows.
    ASSERT_TRUE(app.runUntil([&] { return !stats->loadingView; }));
    tour.picture(app, "match-statistics");
    ASSERT_TRUE(app.click("vod.evidavozide.match.tab.forum"));
    ForumTabViewController* forum = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        for (const auto& page : match()->pages()) {
            if (auto* typed = dynamic_cast<ForumTabViewController*>(page.get()); typed && typed->view()->isVisible()) forum = typed;
        }
        return forum != nullptr;
    }));
    // No view state is checked for the forum as it is for the statistics: the document's own
    // readyState tells that the page has loaded, and the loader is waited for after it.
    ASSERT_TRUE(pageShows(app, forum->webView(), "document.readyState", "complete"));
    ASSERT_TRUE(app.runUntil([&] { return !forum->loadingView; }));
    tour.picture(app, "match-forum");
    // Clicks the back button of the sports tab's own navigation bar, then waits until the sport
    // page is found again, as the outcomes are tapped in its list.
    QTest::mouseClick(app.tabStack(SportsTabWalk::kSportsTab)->navigationBar()->backButton(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return sports.sportPage() != nullptr; }));

    // Three outcomes, the cart, a combined stake, the code, the code list.
    ASSERT_TRUE(sports.listLoaded());
    // The count of three has to agree in three places: the outcomes tapped here, the number
    // expected by the floating button and the number expected by the combined stake.
    ASSERT_EQ(sports.tapOutcomesOfEvents(3).size(), 3u);
    tour.picture(app, "outcomes-selected");
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(3));
    tour.picture(app, "cart");
    ASSERT_NO_FATAL_FAILURE(app.enterACombinedStake(3));
    tour.picture(app, "cart-combined-stake");
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton"));
    // The label can be on screen before its code is drawn, so the wait also asks for a pixmap that
    // is not null.
    ASSERT_TRUE(app.runUntil([&] {
        auto* image = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
        return image && !image->pixmap().isNull();
    }));
    tour.picture(app, "code");
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"); }));
    tour.picture(app, "code-list");
    // The my-bets tab goes by one of two identifiers, depending on whether it carries a badge. The
    // badged one is used if shown, otherwise the plain one.
    ASSERT_TRUE(app.click(app.shown(SettledBetsWalk::kBadgedBetsTab) ? SettledBetsWalk::kBadgedBetsTab
                                                                     : SettledBetsWalk::kBetsTab));
    ASSERT_TRUE(reached(app, "ror.ozerezuzora.ravaz.mybets"));
    tour.picture(app, "my-bets");
    tour.expectAllWritten();
}

// A tennis match: its competition's name under the event's, and a market type new to the offer.
TEST_P(Tour, ATennisMatch) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    auto tour = pictures("tennis");
    ASSERT_NO_FATAL_FAILURE(reachTheTabs(app));
    SportsTabWalk sports{app};
    ASSERT_TRUE(sports.openTab());
    constexpr std::int64_t kTennis = 600;
    ASSERT_TRUE(sports.openSport(kTennis));
    tour.picture(app, "tennis-page");
    auto headers = sports.cells<EventDetailsTableViewCell>();
    ASSERT_FALSE(headers.empty());
    auto* full = headers.front()->eventInformationsView()->fullViewButton();
    QTest::mouseClick(full, Qt::LeftButton, {}, full->rect().center());
    const auto match = [&] { return dynamic_cast<MatchTabsViewController*>(sports.top()); };
    ASSERT_TRUE(app.runUntil([&] { return match() && match()->tabRow()->isVisible(); }));
    ASSERT_TRUE(reached(app, "vod.evidavozide.match.header.compet"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.match.market.typeLabel_12"));
    // The header and the market label can be present while the page is still moving, so the
    // picture waits for rest.
    ASSERT_TRUE(app.runUntil([] { return testsupport::animationsAtRest(); }));
    tour.picture(app, "tennis-match");
    tour.expectAllWritten();
}

// A bet on a match about to kick off, its score published by the backend as the match runs: my
// bets shows the score, and a tap on the bet opens the match's live details.
TEST_P(Tour, ALiveBetAndItsLiveDetails) {
    testsupport::BackendProcess backend({"--db-profile", "small", "--db-first-kickoff-minutes", "10"});
    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    installClientCertificate(data.path(), certificates);
    AppRun app(data.path(), backend.url());
    auto tour = pictures("live");
    ASSERT_NO_FATAL_FAILURE(reachTheTabs(app));
    LiveBetWalk live{app, backend.url()};
    ASSERT_NO_FATAL_FAILURE(live.placeTheBet());
    // The "3-1" in this message is the text the next wait looks for in the bet's line, so the two
    // have to change together.
    ASSERT_NO_FATAL_FAILURE(live.publishTheScore(R"({"st":2,"c":"12'","sc":"3-1"})"));
    ASSERT_TRUE(app.runUntil([&] {
        auto* line = qobject_cast<QLabel*>(app.shown(LiveBetWalk::kEventInformation));
        return line && line->text().contains(QStringLiteral("3-1")) && testsupport::animationsAtRest();
    }));
    tour.picture(app, "my-bets-live-score");
    DetailsLiveTabsViewController* screen = nullptr;
    // The walk hands the screen back through the reference. The fatal-failure check keeps the code
    // below from using it while still null.
    ASSERT_NO_FATAL_FAILURE(live.openTheLiveDetails(screen));
    // The first page is expected to be a statistics widget. A page of another type gives null and
    // stops the test at the next check.
    auto* tracking = dynamic_cast<StatsWidgetViewController*>(screen->pages().front().get());
    ASSERT_NE(tracking, nullptr);
    ASSERT_TRUE(app.runUntil([&] {
        return tracking->viewState() == StatsWidgetViewState::didShowSuccessfully && !tracking->loadingView &&
               testsupport::animationsAtRest();
    }));
    tour.picture(app, "live-details");
    tour.expectAllWritten();
}

// Goes from the boosted odds tab to a combined bet of two outcomes, and ends on the boost grid
// without validating anything.
TEST_P(Tour, BoostedOddsAndTheCombiBoostGrid) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    auto tour = pictures("boosts");
    ASSERT_NO_FATAL_FAILURE(reachTheTabs(app));
    ASSERT_TRUE(app.click("vod.evidavozide.boostedodds.tabbar.item"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.boostedodds.sportFilter_-1"));
    tour.picture(app, "boosted-odds");

    SportsTabWalk sports{app};
    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    ASSERT_EQ(sports.tapOutcomesOfEvents(2).size(), 2u);
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(2));
    // The combined type is chosen before the boost button is clicked, and the grid's footer then
    // tells that the grid has opened.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.combined"));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.boost.incentive.button"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.combiBoost.grid.boost.footer"));
    tour.picture(app, "combi-boost-grid");
    tour.expectAllWritten();
}

TEST_P(Tour, OpenBetsAndTheirFilters) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    auto tour = pictures("openbets");
    ASSERT_NO_FATAL_FAILURE(reachTheTabs(app));
    ASSERT_TRUE(app.click("vod.evidavozide.openbets.tabbar.item"));
    // The page is read from the front of the stack, where the tab's root sits. The stack, the page
    // and its list may each be absent at first, so they are checked in turn before the list is
    // asked for its data.
    ASSERT_TRUE(app.runUntil([&] {
        auto* stack = app.tabStack(1);
        auto* tab = stack && !stack->viewControllers().empty()
                        ? dynamic_cast<OpenBetsTabViewController*>(stack->viewControllers().front().get())
                        : nullptr;
        return tab && tab->listView() && tab->listView()->isVisible() && !tab->listView()->fullData().empty();
    }));
    tour.picture(app, "open-bets");
    ASSERT_TRUE(app.click(OpenBetsTabViewController::kCompetitionsButtonName));
    ASSERT_TRUE(reached(app, "vod.evidavozide.openbets.filters.list"));
    tour.picture(app, "open-bets-filters");
    tour.expectAllWritten();
}

// Visits the pool tab's pages from the third to the first, so that it ends where a grid can be
// played. Each grid opened on the way is left again until the stack is back to its root.
TEST_P(Tour, ThePoolGame) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    installClientCertificate(data.path(), certificates);
    AppRun app(data.path(), backend.url());
    auto tour = pictures("pool");
    ASSERT_NO_FATAL_FAILURE(reachTheTabs(app));
    TombraSportsWalk pool{app};
    ASSERT_NE(pool.openTheTab(), nullptr);
    tour.picture(app, "open-grids");

    // The estimator, the tab's third page.
    ASSERT_TRUE(app.click("vod.evidavozide.tombra.3THTabButton"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.tombraSports.reportEstimator.grid.0.tombrafoot7"));
    tour.picture(app, "estimator-list");
    // The fifteen-match grid, every match picked and its reports estimated: the longest rank texts.
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.reportEstimator.grid.0.tombrafoot15"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.tombraSports.reportEstimator.estimateButton"));
    tour.picture(app, "estimator-grid");
    // Finds the rows afresh at each call and gives an empty list while another screen is on top,
    // so the wait for fifteen rows also waits for the estimator grid to open.
    const auto estimatorRows = [&] {
        std::vector<TombraSportsGridDefaultTableViewCell*> rows;
        auto* screen = dynamic_cast<TombraSportsReportEstimGridViewController*>(
            app.tabStack(TombraSportsWalk::kPoolTab)->topViewController());
        if (!screen) return rows;
        for (auto* row : screen->view()->findChildren<TombraSportsGridDefaultTableViewCell*>()) {
            if (row->isVisible()) rows.push_back(row);
        }
        return rows;
    };
    ASSERT_TRUE(app.runUntil([&] { return estimatorRows().size() == 15; }));
    for (std::size_t match = 0; match < 15; ++match) {
        // Spreads the picks over the three outcomes: matches 0, 1 and 2 take outcomes 0, 1 and 2,
        // match 3 starts again at 0, and over fifteen matches each outcome is picked five times.
        auto* button = estimatorRows()[match]->outcomeButton(match % 3);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // Each pick has to show as checked before the next tap, so a lost click fails at its own
        // match and not later at the estimate button.
        ASSERT_TRUE(app.runUntil([&] { return estimatorRows()[match]->outcomeButton(match % 3)->isChecked(); }));
    }
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.reportEstimator.estimateButton"));
    ASSERT_TRUE(app.runUntil([&] {
        // The reports are complete once four rank values are shown; fewer means some are still to
        // come.
        return app.countShown(QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.report.rank.value")) == 4 &&
               testsupport::animationsAtRest();
    }));
    tour.picture(app, "estimator-reports");
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(TombraSportsWalk::kPoolTab)->viewControllers().size() == 1; }));

    // The results, their type pop-up and calendar, a resulted grid.
    ASSERT_TRUE(app.click("vod.evidavozide.tombra.2NDTabButton"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.tombrasports.results.button.type"));
    tour.picture(app, "results");
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.results.button.type"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.tombraSports.typeFilter.view"));
    tour.picture(app, "results-type-popup");
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.typeFilter.cancel"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.typeFilter.view"); }));
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.results.button.date"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.tombraSports.calendar.month"));
    tour.picture(app, "results-calendar");
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.calendar.cancel"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.calendar"); }));
    TombraSportsOpenGridsTableViewCell* row = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        // The type button serves as a landmark: the search covers the whole window, and only
        // visible, enabled rows starting below the button count. With the button's bottom at 180,
        // a row whose top is at 181 qualifies and one at 120 does not.
        QWidget* results = app.shown("vod.evidavozide.tombrasports.results.button.type");
        for (auto* shown : results->window()->findChildren<TombraSportsOpenGridsTableViewCell*>()) {
            if (shown->isVisible() && shown->isEnabled() && onWindow(shown).top() > onWindow(results).bottom()) {
                // Stores the row and ends the search in one expression, so the first row that
                // qualifies is the one clicked.
                return (row = shown) != nullptr;
            }
        }
        return false;
    }));
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    ASSERT_TRUE(reached(app, "vod.evidavozide.tombraSports.resultedGrid.header.validity"));
    tour.picture(app, "resulted-grid");
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(TombraSportsWalk::kPoolTab)->viewControllers().size() == 1; }));

    // A grid played and validated, then followed from my bets.
    ASSERT_TRUE(app.click("vod.evidavozide.tombra.1STTabButton"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.tombraSports.openGrids.tombrafoot7"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.openGrids.tombrafoot7"));
    ASSERT_TRUE(app.runUntil([&] { return pool.playGrid() && pool.playGrid()->data() && pool.playRows().size() == 7; }));
    tour.picture(app, "play-grid");
    // This first visit is for the picture of the empty grid. The walk that follows opens the same
    // grid itself from the list, so the page has to be left before it starts.
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(TombraSportsWalk::kPoolTab)->viewControllers().size() == 1; }));
    ASSERT_NO_FATAL_FAILURE(pool.playAndValidateTheSevenMatchGrid());
    tour.picture(app, "pool-code-list");
    // The walk ended on the code list, so this click uses the list's own grid button. The my-bets
    // route further down looks for a button of the same name under the my-bets page.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.tombrasport.gridinfo.showgrid"));
    ASSERT_TRUE(reached(app, "vod.evidavozide.tombraSports.myGrids.back"));
    tour.picture(app, "my-grids");
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.myGrids.back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.myGrids.back"); }));
    ASSERT_NO_FATAL_FAILURE(pool.openTheSlipFromMyBets());
    tour.picture(app, "pool-my-bets");
    tour.expectAllWritten();
}

// Bets on both sides of one market, so that settling it gives a won and a lost bet, then opens the
// share ticket of each.
TEST_P(Tour, SettledBetsSharedAsTickets) {
    TemporaryDirectory data;
    TemporaryDirectory shared;
    testsupport::ScopedEnvironment shareFolder("QUORVA_SHARE_FOLDER");
    // The share folder is set before the app is launched, and both it and the variable are
    // declared earlier, so they outlive the app.
    shareFolder.set(shared.path().string());
    testsupport::TestCertificates certificates;
    installClientCertificate(data.path(), certificates);
    // A refresh time of zero minutes makes the app start again when the player comes back, which
    // settling the bets relies on.
    testsupport::BackendProcess backend({"--db-profile", "small", "--remote-config-entry", "splash_refreshSessionMinutes=0",
                                         "--cart-validation-seconds", "600"});
    AppRun app(data.path(), backend.url());
    auto tour = pictures("share");
    ASSERT_NO_FATAL_FAILURE(reachTheTabs(app));
    SettledBetsWalk bets{app};
    ASSERT_NO_FATAL_FAILURE(bets.betOnBothSidesOfTheSoonestMarket());
    ASSERT_NO_FATAL_FAILURE(bets.settleAndComeBack(backend.url()));
    ASSERT_NO_FATAL_FAILURE(bets.openMyBets());
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.mybets.chipfilters") != nullptr; }));
    tour.picture(app, "my-bets-settled");

    // The clock moves by the same 600 seconds the backend was given for cart validation, so the
    // two values have to change together.
    ASSERT_EQ(backendPost(backend.url(), "/_test/clock/advance?seconds=600"), 200);
    for (const char* status : {"won", "lost"}) {
        SCOPED_TRACE(status);
        QWidget* share = nullptr;
        // The share action is searched for again at each poll and kept in the outer variable, so
        // the click below uses the widget found last.
        ASSERT_TRUE(app.runUntil([&] { return (share = shareActionOf(app, status)) != nullptr; }));
        QTest::mouseClick(share, Qt::LeftButton, {}, share->rect().center());
        ASSERT_TRUE(app.runUntil([&] {
            auto* ticket = app.screen<BetShareViewController>();
            return ticket && ticket->contentView() && ticket->contentView()->isVisible() &&
                   app.shown("vod.evidavozide.betShare.back.button");
        }));
        tour.picture(app, std::string("share-ticket-") + status);
        ASSERT_TRUE(app.click("vod.evidavozide.betShare.back.button"));
        // The ticket has to be gone before the next status is looked for, or the second pass could
        // take the first ticket for its own.
        ASSERT_TRUE(app.runUntil([&] { return app.screen<BetShareViewController>() == nullptr; }));
    }
    tour.expectAllWritten();
}

// Runs every walk once in each look. The generator gives readable names, such as
// Looks/Tour.ThePoolGame/Dark, which can be used to filter a run; they must stay unique.
INSTANTIATE_TEST_SUITE_P(Looks, Tour, ::testing::Values(Appearance::light, Appearance::dark),
                         [](const ::testing::TestParamInfo<Appearance>& info) {
                             return info.param == Appearance::dark ? std::string("Dark") : std::string("Light");
                         });

}  // namespace
}  // namespace quorva::test
