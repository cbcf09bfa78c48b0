// The sports tab of the launched app against quorva-backend: what a person taps reaches the
// tab's coordinator, the lists, the cart and the favourites.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterBar.h"
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(SportsTabLaunch, FloatingButtonOverHomeThenSportPageFilterExpandTwoOutcomesAndAStarredEventOnTheFavorites) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.fabbutton"); })) << "over the home tab";
    EXPECT_EQ(app.floatingCount(), QString()) << "no count on an empty cart";

    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport()) << "the all-offer row opens the sport's page on the tab";
    auto* page = sports.sportPage();
    EXPECT_TRUE(app.shown("ror.ozerezuzora.ravaz.fabbutton")) << "over the sport's page";
    EXPECT_EQ(app.floatingCount(), QString());

    // The chips one after the other, until a market type whose events hide rows behind "more".
    const auto chips = [&] { return page->filterBar()->findChildren<ChipFilterView*>("vod.evidavozide.chipFilter.label"); };
    ASSERT_FALSE(chips().empty());
    ShowMoreOrLessTableViewCell* showMore = nullptr;
    for (qsizetype i = 0; i < chips().size() && !showMore; ++i) {
        // The bar rebuilds its chips on a tap: keep the model, not the widget.
        const auto filter = chips()[i]->filter();
        if (filter.id == "-1") continue;
        QTest::mouseClick(chips()[i], Qt::LeftButton);
        ASSERT_TRUE(sports.listLoaded()) << filter.label;
        EXPECT_EQ(page->filterBar()->selectedMarketTypeId(), ChipFilterUIMapping::marketTypeId(filter));
        const auto more = sports.cells<ShowMoreOrLessTableViewCell>();
        if (!more.empty()) showMore = more.front();
    }
    ASSERT_NE(showMore, nullptr) << "a market type of the offer has events with hidden rows";
    const auto expanded = *showMore->identifier;
    QTest::mouseClick(showMore->showMoreButton(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return sports.list()->expandedEventIds() == std::vector<long long>{expanded}; }));
    sports.list()->tableView()->layoutIfNeeded();

    const auto events = sports.tapOutcomesOfEvents(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(app.floatingCount(), "2");
    EXPECT_EQ(ServiceLocator::require<CartRepositoryProtocol>()->getCart()->betList.size(), 2u);

    // A star on the first event shown, then the favourites icon of the page.
    auto headers = sports.cells<EventDetailsTableViewCell>();
    ASSERT_FALSE(headers.empty());
    const auto starred = *headers.front()->eventInformationsView()->eventInformationsModel;
    QTest::mouseClick(headers.front()->eventInformationsView()->favoriteSwitch(), Qt::LeftButton);
    const auto favorites = ServiceLocator::require<FavoriteEventsRepositoryProtocol>();
    ASSERT_TRUE(app.runUntil([&] { return favorites->isFavoriteEvent(starred.eventId); }));
    // The favourites shortcut of the page, in its navigation bar.
    QAbstractButton* icon = page->counterIconView();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->objectName(), "vod.evidavozide.favoriteEvents.navigationItem");
    QTest::mouseClick(icon, Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<FavoriteEventsViewController*>(sports.top()) != nullptr; }));
    ASSERT_TRUE(sports.listLoaded());
    std::vector<std::int64_t> listed;
    for (const auto& day : sports.list()->fullData()) {
        for (const auto& event : day.events) listed.push_back(event.model.eventId);
    }
    EXPECT_EQ(listed, (std::vector<std::int64_t>{starred.eventId}));

}

}  // namespace
}  // namespace quorva::test
