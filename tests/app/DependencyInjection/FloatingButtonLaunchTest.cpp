// The floating cart button of the launched app against quorva-backend: on which screens it shows
// as the player moves between tabs and pages, its count, and its tap.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Utils/Views/CounterIconView.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr const char* kButton = "ror.ozerezuzora.ravaz.fabbutton";

TEST(FloatingButtonLaunch, ShowsOnTabRootsAndSportPagesComesBackWithItsTabAndOpensTheCart) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    const auto buttonShown = [&] { return app.shown(kButton) != nullptr; };
    ASSERT_TRUE(app.runUntil(buttonShown)) << "over home";

    // The root of every tab, home last.
    struct Tab {
        const char* item;
        int index;
    };
    for (const Tab& tab : {Tab{"vod.evidavozide.openbets.tabbar.item", 1}, Tab{"vod.evidavozide.sports.tabbar.item", 2},
                           Tab{"vod.evidavozide.boostedodds.tabbar.item", 3},
                           Tab{"vod.evidavozide.tombrasports.tabbar.item", 4}, Tab{"vod.evidavozide.home.tabbar.item", 0}}) {
        SCOPED_TRACE(tab.item);
        ASSERT_TRUE(app.click(tab.item));
        ASSERT_EQ(app.tabBar()->selectedIndex(), tab.index);
        EXPECT_TRUE(buttonShown());
    }

    // A help page over home hides it, as it hides the tab bar. A link to the sports tab shows
    // the tab's root and the button with it; the home tab, tapped, shows the help page again and
    // hides the button again, until the page goes back.
    const auto openLink = [&](const char* link) { app.launch->delegate()->openUrl(platform::Url(link)); };
    openLink("quorvasport://help/commentparier");
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 2; }));
    EXPECT_FALSE(buttonShown()) << "over a help page";
    openLink("quorvasport://sports");
    ASSERT_TRUE(app.runUntil([&] { return app.tabBar()->selectedIndex() == 2; }));
    EXPECT_TRUE(buttonShown()) << "over the sports tab after a help page on home";
    ASSERT_TRUE(app.click("vod.evidavozide.home.tabbar.item"));
    EXPECT_FALSE(buttonShown()) << "the help page is still on top of home";
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 1; }));
    EXPECT_TRUE(buttonShown()) << "home's root again";

    // A sport's page and the favourites keep it, across a visit to home; the count follows the
    // outcomes tapped on the page.
    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    EXPECT_TRUE(buttonShown()) << "over a sport's page";
    EXPECT_EQ(app.floatingCount(), QString()) << "no count on an empty cart";
    ASSERT_EQ(sports.tapOutcomesOfEvents(2).size(), 2u) << "the count follows each tap";
    ASSERT_TRUE(app.click("vod.evidavozide.home.tabbar.item"));
    EXPECT_TRUE(buttonShown()) << "over home after a sport's page";
    ASSERT_TRUE(app.click("vod.evidavozide.sports.tabbar.item"));
    EXPECT_NE(sports.sportPage(), nullptr) << "the tab kept its page";
    EXPECT_TRUE(buttonShown()) << "back over the sport's page";
    EXPECT_EQ(app.floatingCount(), "2");
    QTest::mouseClick(sports.sportPage()->counterIconView(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<FavoriteEventsViewController*>(sports.top()) != nullptr; }));
    EXPECT_TRUE(buttonShown()) << "over the favourites";

    // Its tap opens the cart with the page's two bets.
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(2));
    EXPECT_EQ(app.countShown(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel")), 2u);
    EXPECT_EQ(ServiceLocator::require<CartRepositoryProtocol>()->getCart()->betList.size(), 2u);
}

}  // namespace
}  // namespace quorva::test
