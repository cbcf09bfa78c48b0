// The markets tab on screen: a section collapsed from below its header, and the reload as
// the bet-slip area starts closing.
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"

#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Utils/Navigation/DematObserving.h"
#include "app/Utils/Resources/Appearance.h"
#include "tests/Support/Fakes/FakeMatchUseCase.h"
#include "tests/Support/Fakes/RecordingMatchTracking.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/Window.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quorva {
namespace {

class MatchScreenTest : public ::testing::Test {
protected:
    MatchScreenTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        useCase->event.eventId = 4242;
        useCase->event.match = "Lyon - Nantes";
        useCase->event.competition = {1, "Ligue 1", "fr", {100, "Football", "FOOT"}};
        // Four market types of six markets each: two shown, four behind each show-more row.
        for (std::int64_t type = 1; type <= 4; ++type) {
            for (std::int64_t i = 0; i < 6; ++i) useCase->event.markets.push_back(test::market(type * 10 + i, type, type * 10 + i));
        }
        window.resize(390, 560);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        EXPECT_TRUE(testsupport::animationsAtRest());
    }
    ~MatchScreenTest() override { window.close(); }

    platform::ui::TableView& table() const { return *screen->tableView(); }
    // The shown show-more row of the section whose header has this identifier.
    ShowMoreOrLessTableViewCell* showMoreRow(std::int64_t identifier) const {
        for (auto* cell : table().visibleCells()) {
            auto* row = dynamic_cast<ShowMoreOrLessTableViewCell*>(cell);
            if (row && row->identifier == identifier) return row;
        }
        return nullptr;
    }
    bool headerShown(int section) const {
        const auto visible = table().indexPathsForVisibleRows();
        return std::find(visible.begin(), visible.end(), platform::ui::IndexPath{section, 0}) != visible.end();
    }
    int rowsOf(int section) { return table().numberOfRows(section); }

    const bool application = (ZNTDesignSystem::testing::ensureApplication(), true);
    testsupport::ShortAnimations animations;
    std::shared_ptr<test::FakeMatchUseCase> useCase = std::make_shared<test::FakeMatchUseCase>();
    std::shared_ptr<platform::NotificationBroadcaster> broadcaster = std::make_shared<platform::NotificationBroadcaster>();
    std::shared_ptr<MatchPresenter> presenter() const {
        return std::make_shared<MatchPresenter>(MatchPresenter::Dependencies{
            useCase, [](std::int64_t, std::int64_t, MatchPresenter::ToggleCompletion completion) { completion(true); },
            std::make_shared<test::RecordingMatchTracking>(), nullptr,
            std::make_shared<test::FakeFavoriteMarketTypes>(), std::make_shared<test::FakeMarketGroups>(),
            [](std::int64_t) { return std::optional<PromoPageUIModel>(); }});
    }
    std::shared_ptr<MatchViewController> screen =
        std::make_shared<MatchViewController>(4242, std::nullopt, presenter(), broadcaster);
    platform::ui::Window window;
};

TEST_F(MatchScreenTest, CollapsingFromBelowTheHeader_BringsTheHeaderIntoViewThenCollapses) {
    auto* more = showMoreRow(1);
    ASSERT_NE(more, nullptr);
    const int collapsed = rowsOf(0);
    QTest::mouseClick(more->showMoreButton(), Qt::LeftButton, {}, more->showMoreButton()->rect().center());
    ASSERT_TRUE(testsupport::animationsAtRest());
    const int expanded = rowsOf(0);
    ASSERT_GT(expanded, collapsed);

    // Scrolled until the section's header is gone above, its show-less row still in view.
    ShowMoreOrLessTableViewCell* less = nullptr;
    for (int step = 0; step < 40 && (headerShown(0) || !(less = showMoreRow(1))); ++step) {
        table().setContentOffset(table().contentOffset() + QPointF(0, 20));
        QCoreApplication::processEvents();
    }
    ASSERT_FALSE(headerShown(0));
    ASSERT_NE(less, nullptr);
    QTest::mouseClick(less->showMoreButton(), Qt::LeftButton, {}, less->showMoreButton()->rect().center());
    EXPECT_EQ(rowsOf(0), expanded) << "still expanded while the header comes into view";
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_TRUE(headerShown(0));
    EXPECT_EQ(rowsOf(0), collapsed);
    // The least scroll that shows it: the header at the top of the rows in view, not amid them.
    const double fromTop = table().rectForRow({0, 0}).top() - table().contentOffset().y() - table().contentInset().top;
    EXPECT_GE(fromTop, -1.0);
    EXPECT_LE(fromTop, 1.0);
}

TEST_F(MatchScreenTest, TheBetSlipAreaStartingToClose_ReloadsTheMarketsOnce) {
    const int before = useCase->reads;
    broadcaster->notify<DematObserving>([](DematObserving& observer) { observer.dematWillClose(); });
    EXPECT_EQ(useCase->reads, before + 1);
    broadcaster->notify<DematObserving>([](DematObserving& observer) { observer.dematDidClose(); });
    EXPECT_EQ(useCase->reads, before + 1);
}

// With the main queue, the markets come in the turn after the screen shows, their first
// screenful of cells at once; a screen gone by then reads nothing.
TEST_F(MatchScreenTest, FirstAppearanceWithAQueue_ShowsTheFirstScreenfulOnceTheQueueRuns) {
    for (const bool goneFirst : {false, true}) {
        SCOPED_TRACE(goneFirst ? "gone before the queue runs" : "shown");
        auto queue = std::make_shared<platform::ManualQueue>();
        auto deferred = std::make_shared<MatchViewController>(4242, std::nullopt, presenter(), broadcaster, queue);
        platform::ui::Window other;
        other.resize(390, 560);
        other.setRootViewController(deferred);
        other.makeKeyAndVisible();
        const int reads = useCase->reads;
        EXPECT_TRUE(deferred->fullData().empty());
        EXPECT_EQ(deferred->tableView()->numberOfSections(), 0);
        ASSERT_EQ(queue->pendingCount(), 1U);
        if (goneFirst) other.setRootViewController(std::make_shared<platform::ui::ViewController>());

        queue->runUntilIdle();
        if (goneFirst) {
            EXPECT_EQ(useCase->reads, reads);
            continue;
        }
        EXPECT_EQ(useCase->reads, reads + 1);
        EXPECT_EQ(deferred->fullData().size(), 4U);
        // Cells down to the bottom of the list's view, without another turn of the event loop.
        auto& list = *deferred->tableView();
        const auto shown = list.indexPathsForVisibleRows();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), (platform::ui::IndexPath{0, 0}));
        const QRectF last = list.rectForRow(shown.back());
        EXPECT_GE(last.bottom() - list.contentOffset().y(), list.viewport()->height());
        for (auto* cell : list.visibleCells()) EXPECT_TRUE(cell->isVisible());
        // Later appearances read at once.
        other.setRootViewController(std::make_shared<platform::ui::ViewController>());
        other.setRootViewController(deferred);
        EXPECT_EQ(useCase->reads, reads + 2);
        EXPECT_EQ(queue->pendingCount(), 0U);
    }
}

// A link's market in the last section brings the list to its end. When the list's height
// settles after that (the tab row above laid out late), the list goes on to its new end,
// until the player moves it.
TEST_F(MatchScreenTest, ALinksMarket_StaysBroughtForwardWhenTheListsHeightSettlesAfter) {
    auto linked = std::make_shared<MatchViewController>(4242, 45, presenter(), broadcaster);
    platform::ui::Window other;
    other.resize(390, 560);
    other.setRootViewController(linked);
    other.makeKeyAndVisible();
    auto& list = *linked->tableView();
    // The section's header at the top, or the list at its end (give or take the rows measured
    // on the way there).
    const auto broughtForward = [&] {
        const double end = list.contentSize().height() + list.contentInset().bottom - list.boundsSize().height();
        const double top = list.rectForHeader(3).top() - list.contentOffset().y() - list.contentInset().top;
        return std::abs(top) <= 2 || list.contentOffset().y() >= end - 16;
    };
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return list.contentOffset().y() > 0; }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    ASSERT_TRUE(broughtForward());

    const double height = list.boundsSize().height();
    other.resize(390, 510);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return list.boundsSize().height() < height; }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_TRUE(broughtForward()) << "offset " << list.contentOffset().y() << " of "
                                  << list.contentSize().height() + list.contentInset().bottom - list.boundsSize().height();

    // Once the player has dragged the list, a new height leaves it where the player put it.
    QWidget* rows = list.viewport();
    QPoint at = rows->rect().center();
    QTest::mousePress(rows, Qt::LeftButton, {}, at);
    for (int step = 0; step < 5; ++step) {
        at += QPoint(0, 20);
        QTest::mouseMove(rows, at);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(rows, Qt::LeftButton, {}, at);
    ASSERT_TRUE(testsupport::animationsAtRest());
    const double dragged = list.contentOffset().y();
    ASSERT_FALSE(broughtForward()) << "the drag moved the list";
    other.resize(390, 460);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return list.boundsSize().height() < height - 50; }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(list.contentOffset().y(), dragged);
}

}  // namespace
}  // namespace quorva
