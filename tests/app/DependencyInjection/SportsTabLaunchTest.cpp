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
#include "app/Feature/Arjel/Presentation/ArjelView.h"
#include "app/Feature/SportsOffer/Presentation/SportHeadertableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/Support/TemporaryDirectory.h"
#include "widgetshared/AppConstants.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Once the start is over the sports tab is built, hidden behind home, the pool-game badges' font
// loaded; the first tap on each tab paints its rows with their texts, the animations on.
TEST(SportsTabLaunch, TabsBuiltAhead_TheFirstTapsPaintTheSportsAndPoolGameRows) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    const auto rootOf = [&](std::size_t tab) -> platform::ui::ViewController* {
        auto* stack = app.tabStack(tab);
        return stack && !stack->viewControllers().empty() ? stack->viewControllers().front().get() : nullptr;
    };
    ASSERT_TRUE(app.runUntil([&] {
        auto* sports = rootOf(SportsTabWalk::kSportsTab);
        return sports && sports->isViewLoaded();
    })) << "built before the tap";
    EXPECT_FALSE(rootOf(SportsTabWalk::kSportsTab)->view()->isVisible());
    QWidget& window = app.launch->window();
    const auto shownRows = [&]<class Row>(Row*) {
        std::vector<Row*> rows;
        for (auto* widget : window.findChildren<QWidget*>()) {
            auto* row = dynamic_cast<Row*>(widget);
            if (row && row->isVisible() && onWindow(row).intersects(window.rect())) rows.push_back(row);
        }
        return rows;
    };

    ASSERT_TRUE(app.click("vod.evidavozide.sports.tabbar.item"));
    ASSERT_TRUE(testsupport::animationsAtRest());
    const auto headers = shownRows(static_cast<SportHeadertableViewCell*>(nullptr));
    ASSERT_GE(headers.size(), 2u) << "the favourites' and a sport's headers";
    for (auto* header : headers) {
        const QString name = header->sportLabel()->text().value_or(QString());
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.isEmpty());
        EXPECT_TRUE(showsWholeText(window, header->sportLabel(), name));
    }

    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.tabbar.item"));
    ASSERT_TRUE(app.runUntil([&] { return !shownRows(static_cast<TombraSportsOpenGridsTableViewCell*>(nullptr)).empty(); }))
        << "the open grids";
    ASSERT_TRUE(testsupport::animationsAtRest());
    for (auto* grid : shownRows(static_cast<TombraSportsOpenGridsTableViewCell*>(nullptr))) {
        const QString details = grid->detailsLabel()->text().value_or(QString());
        SCOPED_TRACE(details.toStdString());
        EXPECT_FALSE(details.isEmpty());
        EXPECT_TRUE(showsWholeText(window, grid->detailsLabel(), details));
    }
}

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


TEST(SportsTabLaunch, SportPage_ChipsCollapseWhileScrollingAnOutcomeTapKeepsItsRowAChipTapEndsAtTheTop) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    // A phone's height: the sport's events run beyond the screen.
    app.launch->window().resize(390, 844);
    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    auto* page = sports.sportPage();
    auto* list = sports.list();
    auto* table = list->tableView();
    auto* bar = page->filterBar();
    ASSERT_TRUE(app.runUntil([&] { return bar->chipBar() && bar->chipBar()->isVisible(); }));

    // The chips lie over the top of the rows, the first row just below them.
    const int barHeight = bar->height();
    ASSERT_GT(barHeight, 0);
    EXPECT_EQ(onWindow(bar).top(), onWindow(table).top());
    EXPECT_EQ(table->contentInset().top, barHeight);
    EXPECT_EQ(table->contentInset().bottom, ZNTWidgetCommon::AppConstants::tableBottomInset()) << "room for the floating button";
    auto* dayHeader = table->headerView(0);
    ASSERT_NE(dayHeader, nullptr);
    EXPECT_GE(onWindow(dayHeader).top(), onWindow(bar).bottom()) << "the first day's header under the chips";

    // Down the list: the chips slide out of sight with it, the rows take their room.
    ASSERT_TRUE(sports.scrollDown());
    ASSERT_TRUE(sports.scrollDown());
    EXPECT_LE(onWindow(bar).bottom(), onWindow(table).top()) << "the chip bar collapsed";
    EXPECT_EQ(table->contentInset().top, 0);
    // A notch back up brings them back at once, wherever the list is.
    ASSERT_TRUE(sports.wheel(120));
    EXPECT_GT(onWindow(bar).bottom(), onWindow(table).top()) << "the chip bar comes back";
    ASSERT_TRUE(sports.wheel(240));
    EXPECT_EQ(onWindow(bar).top(), onWindow(table).top());
    EXPECT_EQ(table->contentInset().top, barHeight);

    // An outcome tap: its button animates to selected in the row it is in, the row is not made again.
    OutcomesTableViewCell* row = nullptr;
    BaseOutcome* button = nullptr;
    for (auto* shown : sports.cells<OutcomesTableViewCell>()) {
        for (auto* candidate : shown->outcomeViews()) {
            if (!button && candidate->isVisible() && candidate->isEnabled() && !candidate->isSelected() &&
                onWindow(candidate).top() > onWindow(bar).bottom()) {
                row = shown;
                button = candidate;
            }
        }
    }
    ASSERT_NE(button, nullptr);
    const auto path = table->indexPathForCell(row);
    ASSERT_TRUE(path.has_value());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(button->isSelected());
    EXPECT_NE(button->animatedFrame(), QRectF(button->rect())) << "the selection animation has only begun";
    ASSERT_TRUE(app.runUntil([&] { return app.floatingCount() == "1"; }));
    ASSERT_TRUE(app.runUntil([&] { return button->animatedFrame() == QRectF(button->rect()); })) << "the fill grows over the button";
    table->layoutIfNeeded();
    EXPECT_EQ(table->cellForRow(*path), row) << "the same row widget before and after the tap";
    EXPECT_TRUE(row->isVisible());
    EXPECT_TRUE(button->isSelected());

    // Down the list again, the chips back by a notch up, then a chip: the list ends at its top with
    // the first event's name below the day's header.
    ASSERT_TRUE(sports.scrollDown());
    ASSERT_TRUE(sports.scrollDown());
    ASSERT_TRUE(sports.wheel(240));
    auto chips = bar->findChildren<ChipFilterView*>("vod.evidavozide.chipFilter.label");
    ASSERT_GE(chips.size(), 2);
    QTest::mouseClick(chips[1], Qt::LeftButton);
    ASSERT_TRUE(sports.listLoaded());
    ASSERT_TRUE(app.runUntil([&] {
        table->layoutIfNeeded();
        return table->contentOffset().y() == -table->contentInset().top && !sports.cells<EventDetailsTableViewCell>().empty();
    })) << "at the top of the list " << table->contentOffset().y() << " " << table->contentInset().top << " " << sports.cells<EventDetailsTableViewCell>().size();
    auto* firstEvent = table->cellForRow({0, 0});
    auto* header = table->headerView(0);
    ASSERT_NE(firstEvent, nullptr);
    ASSERT_NE(header, nullptr);
    auto* details = dynamic_cast<EventDetailsTableViewCell*>(firstEvent);
    ASSERT_NE(details, nullptr);
    EXPECT_GE(onWindow(details->eventInformationsView()->matchLabel()).top(), onWindow(header).bottom())
        << "the first event's name is not under the day header";
    EXPECT_GE(onWindow(header).top(), onWindow(bar).bottom());

    // At the end of the list the regulator notice stays clear of the floating button.
    while (sports.scrollDown()) {
    }
    auto* notice = page->arjelFooterView();
    auto* floating = app.shown("ror.ozerezuzora.ravaz.fabbutton");
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(notice->isVisible());
    EXPECT_FALSE(onWindow(notice).intersects(onWindow(floating))) << "the floating button covers the notice";
}

}  // namespace
}  // namespace quorva::test
