// The look switched by its setting while the screens are built: each screen of the tabs, the side
// menu's pages, the bet-slip area with picks, a code, my bets, the scanner and a scanned ticket's
// answer are opened in light, the look turned dark in the side menu's settings, each screen come
// back to, then the look turned light again and each come back to. On the painted window every
// text stands out from what lies behind it, each time (a screen keeping a colour of the old look
// fails).
#include "tests/app/DependencyInjection/MenuWalk.h"
#include "tests/app/DependencyInjection/ScanWalk.h"
#include "tests/app/DependencyInjection/SettledBetsWalk.h"
#include "tests/app/DependencyInjection/SportsTabWalk.h"
#include "tests/app/DependencyInjection/TombraSportsWalk.h"
#include "tests/app/DependencyInjection/TourPictures.h"

#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Menu/Presentation/DarkModeSettingsViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsTabViewController.h"
#include "app/Utils/Resources/Appearance.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ScopedEnvironment.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"

#include <gtest/gtest.h>

#include <string>

namespace quorva::test {
namespace {

class LookSwitch : public ::testing::Test {
protected:
    testsupport::BackendProcess backend{{"--db-profile", "small"}};
    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    TemporaryDirectory tickets;
    testsupport::ScopedEnvironment scanPicture{"QUORVA_SCAN_TEST_IMAGE"};
    std::unique_ptr<AppRun> app;
    std::unique_ptr<TourPictures> pictures;

    void SetUp() override {
        installClientCertificate(data.path(), certificates);
        app = std::make_unique<AppRun>(data.path(), backend.url());
    }

    bool reached(const std::string& identifier) {
        return app->runUntil([&] { return app->shown(identifier) != nullptr && testsupport::animationsAtRest(); });
    }
    void look(const std::string& name) {
        ASSERT_TRUE(app->runUntil([] { return testsupport::animationsAtRest(); })) << name;
        pictures->picture(*app, name);
    }

    // The look chosen as a player does: the side menu, its dark-mode setting, the choice, back.
    void switchTo(Appearance appearance) {
        MenuWalk menu{*app};
        ASSERT_TRUE(app->click("vod.evidavozide.home.tabbar.item"));
        ASSERT_TRUE(app->runUntil([&] { return app->tabStack(0)->viewControllers().size() == 1; }));
        ASSERT_TRUE(menu.openMenu());
        ASSERT_TRUE(app->click("vod.evidavozide.menu.settings.darkMode"));
        ASSERT_TRUE(menu.opened<DarkModeSettingsViewController>());
        ASSERT_TRUE(app->click(appearance == Appearance::dark ? "vod.evidavozide.darkmode.dark" : "vod.evidavozide.darkmode.light"));
        ASSERT_TRUE(app->runUntil([&] { return currentAppearance() == appearance; }));
        look("dark-mode-setting");
        ASSERT_TRUE(menu.back());
    }

    MatchTabsViewController* match(SportsTabWalk& sports) { return dynamic_cast<MatchTabsViewController*>(sports.top()); }

    // Three picks on the sport's page shown, the bet-slip area with them and a combined stake,
    // the code of the slip they make, the code list and my bets; then the area closed (it is
    // kept, built, between openings).
    void betSlipArea(SportsTabWalk& sports) {
        ASSERT_TRUE(sports.listLoaded());
        ASSERT_EQ(sports.tapOutcomesOfEvents(3).size(), 3u);
        ASSERT_NO_FATAL_FAILURE(app->enterACombinedStake(3));
        ASSERT_TRUE(app->runUntil([&] { return app->countShown(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel")) == 3; }));
        look("cart");
        ASSERT_TRUE(app->click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));
        ASSERT_TRUE(app->click("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton"));
        ASSERT_TRUE(app->runUntil([&] {
            auto* image = qobject_cast<QLabel*>(app->shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
            return image && !image->pixmap().isNull();
        }));
        look("code");
        ASSERT_TRUE(app->click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
        ASSERT_TRUE(app->runUntil([&] { return !app->shown("ror.ozerezuzora.ravaz.qrcodes.code.image"); }));
        look("code-list");
        ASSERT_TRUE(app->click(app->shown(SettledBetsWalk::kBadgedBetsTab) ? SettledBetsWalk::kBadgedBetsTab : SettledBetsWalk::kBetsTab));
        ASSERT_TRUE(reached("ror.ozerezuzora.ravaz.mybets"));
        look("my-bets");
        ASSERT_TRUE(app->click("ror.ozerezuzora.ravaz.demat.closebutton"));
        ASSERT_TRUE(app->runUntil([&] { return !app->shown("ror.ozerezuzora.ravaz.demat.closebutton") && testsupport::animationsAtRest(); }));
    }

    // Each page of the side menu from its row, and the scanner from its own; back to home each time.
    void menuPages() {
        MenuWalk menu{*app};
        ASSERT_TRUE(app->click("vod.evidavozide.home.tabbar.item"));
        ASSERT_TRUE(app->runUntil([&] { return app->tabStack(0)->viewControllers().size() == 1; }));
        for (const MenuWalk::Page& page : MenuWalk::pages()) {
            SCOPED_TRACE(page.name);
            ASSERT_TRUE(menu.openPage(page));
            look(std::string("menu-") + page.name);
            ASSERT_TRUE(menu.back());
        }
        ASSERT_TRUE(menu.openMenu());
        ASSERT_TRUE(app->click("vod.evidavozide.menu.scanitem"));
        ASSERT_TRUE(app->runUntil([&] {
            return (app->shown("vod.evidavozide.cameraAuthorization") || app->shown("vod.evidavozide.scan")) && menu.menuIsClosed();
        }));
        look("scan");
        ASSERT_TRUE(menu.back());
        // Something that is no ticket of ours before the camera: the answer in the result pop-in.
        ScanWalk scan{*app};
        ASSERT_TRUE(scan.openScanner(ticketPicture(backend.url(), ScanWalk::kNotATicket, tickets.path())));
        ASSERT_TRUE(scan.showsResult(ScanPopinStyle::warning));
        look("scanned-ticket");
        ASSERT_TRUE(app->click("vod.evidavozide.scan.popin.button"));
        ASSERT_TRUE(app->runUntil([&] { return !app->shown("vod.evidavozide.scan.popin"); }));
        ASSERT_TRUE(scan.back());
    }

    // Each screen of the tabs, in the look in force. What an earlier round left open is looked at
    // first, then closed back to the tab's root; each tab's deeper screens are opened again and
    // left open for the next round.
    void round(const std::string& name) {
        pictures = std::make_unique<TourPictures>("lookswitch-" + name + "-");
        pictures->checksTexts = true;
        MenuWalk menu{*app};
        ASSERT_TRUE(app->click("vod.evidavozide.home.tabbar.item"));
        ASSERT_TRUE(reached("vod.evidavozide.advert.carousel"));
        look("home");
        ASSERT_TRUE(menu.openMenu());
        look("menu");
        ASSERT_TRUE(menu.closeMenu());

        SportsTabWalk sports{*app};
        ASSERT_TRUE(app->click("vod.evidavozide.sports.tabbar.item"));
        ASSERT_TRUE(app->runUntil([&] { return (sports.sportPage() || app->shown("vod.evidavozide.sports")) && testsupport::animationsAtRest(); }));
        if (sports.sportPage()) {
            look("sport-page-left-open");
            QTest::mouseClick(app->tabStack(SportsTabWalk::kSportsTab)->navigationBar()->backButton(), Qt::LeftButton);
            ASSERT_TRUE(app->runUntil([&] {
                return app->tabStack(SportsTabWalk::kSportsTab)->viewControllers().size() == 1 && testsupport::animationsAtRest();
            }));
        }
        ASSERT_TRUE(reached("vod.evidavozide.sports"));
        look("sports");
        ASSERT_TRUE(sports.openFirstSport());
        look("sport-page");
        auto headers = sports.cells<EventDetailsTableViewCell>();
        ASSERT_FALSE(headers.empty());
        auto* full = headers.front()->eventInformationsView()->fullViewButton();
        QTest::mouseClick(full, Qt::LeftButton, {}, full->rect().center());
        ASSERT_TRUE(app->runUntil([&] { return match(sports) && match(sports)->tabRow()->isVisible(); }));
        ASSERT_TRUE(reached("vod.evidavozide.match.header.match"));
        look("match");
        // The match hides the tab bar: back to the sport's page, left open for the next round.
        QTest::mouseClick(app->tabStack(SportsTabWalk::kSportsTab)->navigationBar()->backButton(), Qt::LeftButton);
        ASSERT_TRUE(app->runUntil([&] { return sports.sportPage() != nullptr && testsupport::animationsAtRest(); }));
        ASSERT_NO_FATAL_FAILURE(betSlipArea(sports));

        ASSERT_TRUE(app->click("vod.evidavozide.openbets.tabbar.item"));
        ASSERT_TRUE(app->runUntil([&] {
            auto* stack = app->tabStack(1);
            auto* tab = stack && !stack->viewControllers().empty()
                            ? dynamic_cast<OpenBetsTabViewController*>(stack->viewControllers().front().get())
                            : nullptr;
            return tab && tab->listView() && tab->listView()->isVisible() && !tab->listView()->fullData().empty() &&
                   testsupport::animationsAtRest();
        }));
        look("open-bets");

        ASSERT_TRUE(app->click("vod.evidavozide.boostedodds.tabbar.item"));
        ASSERT_TRUE(reached("vod.evidavozide.boostedodds.sportFilter_-1"));
        look("boosted-odds");

        TombraSportsWalk pool{*app};
        ASSERT_NE(pool.openTheTab(), nullptr);
        look("open-grids");
        ASSERT_TRUE(app->click("vod.evidavozide.tombra.2NDTabButton"));
        ASSERT_TRUE(reached("vod.evidavozide.tombrasports.results.button.type"));
        look("results");
        ASSERT_TRUE(app->click("vod.evidavozide.tombra.3THTabButton"));
        ASSERT_TRUE(reached("vod.evidavozide.tombraSports.reportEstimator.grid.0.tombrafoot7"));
        look("estimator-list");
        ASSERT_TRUE(app->click("vod.evidavozide.tombra.1STTabButton"));
        ASSERT_TRUE(reached("vod.evidavozide.tombraSports.openGrids.tombrafoot7"));
        ASSERT_NO_FATAL_FAILURE(menuPages());
        pictures->expectAllWritten();
    }
};

TEST_F(LookSwitch, EveryScreenReads_InLightThenDarkThenLight_SwitchedWhileOpen) {
    ASSERT_NO_FATAL_FAILURE(app->reachHome());
    ASSERT_EQ(currentAppearance(), Appearance::light);
    ASSERT_NO_FATAL_FAILURE(round("light"));
    ASSERT_NO_FATAL_FAILURE(switchTo(Appearance::dark));
    ASSERT_NO_FATAL_FAILURE(round("dark"));
    ASSERT_NO_FATAL_FAILURE(switchTo(Appearance::light));
    ASSERT_NO_FATAL_FAILURE(round("light-again"));
}

}  // namespace
}  // namespace quorva::test
