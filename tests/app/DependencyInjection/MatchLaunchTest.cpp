// The match screen of the launched app against quorva-backend, opened from a sport's page as a
// player does: chips, a section opened, an explanation, a starred market type and two outcomes.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepositoryProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTableHeaderView.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/ui/NavigationBar.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

struct MatchWalk {
    AppRun& app;
    SportsTabWalk& sports;

    MatchTabsViewController* screen() const { return dynamic_cast<MatchTabsViewController*>(sports.top()); }
    MatchViewController* markets() const {
        auto* tabs = screen();
        return tabs && !tabs->pages().empty() ? dynamic_cast<MatchViewController*>(tabs->pages().front().get()) : nullptr;
    }
    bool loaded() {
        const bool done = app.runUntil([&] {
            auto* page = markets();
            return page && page->isViewLoaded() && page->view()->isVisible() && !page->fullData().empty();
        });
        if (done) markets()->tableView()->layoutIfNeeded();
        return done;
    }
    template <class Cell>
    std::vector<Cell*> cells() const {
        std::vector<Cell*> found;
        for (auto* cell : markets()->tableView()->visibleCells()) {
            if (auto* typed = dynamic_cast<Cell*>(cell); typed && typed->isVisible()) found.push_back(typed);
        }
        return found;
    }
    // The first event of the sport's page, by its header row.
    std::int64_t openFirstEvent() {
        auto headers = sports.cells<EventDetailsTableViewCell>();
        if (headers.empty()) return 0;
        const auto eventId = headers.front()->eventInformationsView()->eventInformationsModel->eventId;
        auto* button = headers.front()->eventInformationsView()->fullViewButton();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return eventId;
    }
    std::vector<ChipFilterView*> chips() const {
        std::vector<ChipFilterView*> found;
        if (auto* bar = markets()->headerView()->chipFilterView()) {
            for (auto* chip : bar->findChildren<ChipFilterView*>("vod.evidavozide.chipFilter.label")) found.push_back(chip);
        }
        return found;
    }
};

TEST(MatchLaunch, FromASportPage_ChipsSectionTooltipStarredTypeAndTwoOutcomes) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    MatchWalk match{app, sports};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());

    const auto eventId = match.openFirstEvent();
    ASSERT_NE(eventId, 0);
    ASSERT_TRUE(app.runUntil([&] { return match.screen() != nullptr; })) << "the match screen, not a stand-in";
    EXPECT_EQ(match.screen()->eventId(), eventId);
    ASSERT_TRUE(match.loaded());
    // Football has statistics: the tab row, with the markets tab shown first.
    EXPECT_TRUE(match.screen()->tabRow()->isVisible());
    EXPECT_EQ(match.screen()->selectedPageIndex(), 0);
    EXPECT_TRUE(app.shown("vod.evidavozide.match.header.match"));
    EXPECT_TRUE(app.shown("vod.evidavozide.match.endValidity"));

    // A market-group chip, then the same chip again.
    const auto allSections = match.markets()->fullData().size();
    ASSERT_FALSE(match.chips().empty()) << "the offer groups this event's markets";
    const auto chip = match.chips().front()->filter();
    QTest::mouseClick(match.chips().front(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return match.markets()->selectedGroupIdentifier() == chip.id; }));
    EXPECT_LE(match.markets()->fullData().size(), allSections);
    QTest::mouseClick(match.chips().front(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return !match.markets()->selectedGroupIdentifier(); }));
    EXPECT_EQ(match.markets()->fullData().size(), allSections);
    match.markets()->tableView()->layoutIfNeeded();

    // A section opened by its show-more row.
    const auto more = match.cells<ShowMoreOrLessTableViewCell>();
    ASSERT_FALSE(more.empty()) << "a market type with more than three outcome rows";
    const auto opened = *more.front()->identifier;
    QTest::mouseClick(more.front()->showMoreButton(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return match.markets()->expandedEventIds() == std::vector<long long>{opened}; }));
    match.markets()->tableView()->layoutIfNeeded();

    // The explanation of a market type, closed by its button.
    MatchMarketSectionTableViewCell* explained = nullptr;
    for (auto* header : match.cells<MatchMarketSectionTableViewCell>()) {
        if (!explained && header->toolTipButton()->isVisible()) explained = header;
    }
    ASSERT_NE(explained, nullptr) << "a market type with a description";
    QTest::mouseClick(explained->toolTipButton(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.match.tooltip.description"); }));
    ASSERT_TRUE(app.click("vod.evidavozide.alertView.close"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.match.tooltip.description"); }));

    // Two outcomes of different markets.
    std::vector<std::int64_t> markets;
    for (auto* row : match.cells<OutcomesTableViewCell>()) {
        if (markets.size() == 2 || !row->marketId) continue;
        if (std::find(markets.begin(), markets.end(), *row->marketId) != markets.end()) continue;
        for (auto* button : row->outcomeViews()) {
            if (button->isVisible() && button->isEnabled() && !button->isSelected()) {
                markets.push_back(*row->marketId);
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                const auto cart = ServiceLocator::require<CartRepositoryProtocol>();
                ASSERT_TRUE(app.runUntil([&] { return cart->getCart() && cart->getCart()->betList.size() == markets.size(); }));
                break;
            }
        }
    }
    ASSERT_EQ(markets.size(), 2u);
    EXPECT_EQ(ServiceLocator::require<CartRepositoryProtocol>()->getCart()->betList.size(), 2u);

    // The star of the last market type shown: first at the next opening of the event.
    auto headers = match.cells<MatchMarketSectionTableViewCell>();
    ASSERT_GE(headers.size(), 2u);
    auto* starred = headers.back();
    const auto starredType = *starred->identifier;
    QTest::mouseClick(starred->favoriteSwitch(), Qt::LeftButton);
    const auto favorites = ServiceLocator::require<FavoriteMarketTypeRepositoryProtocol>();
    ASSERT_TRUE(app.runUntil([&] {
        for (const auto& type : favorites->getFavoriteMarketTypes()) {
            if (type.id == starredType) return true;
        }
        return false;
    }));
    QTest::mouseClick(app.tabStack(SportsTabWalk::kSportsTab)->navigationBar()->backButton(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return sports.sportPage() != nullptr && match.screen() == nullptr; }));
    ASSERT_TRUE(sports.listLoaded());
    ASSERT_EQ(match.openFirstEvent(), eventId);
    ASSERT_TRUE(app.runUntil([&] { return match.screen() != nullptr; }));
    ASSERT_TRUE(match.loaded());
    EXPECT_EQ(match.markets()->fullData().front().model.identifier, starredType);
}

}  // namespace
}  // namespace quorva::test
