// The my-bets page on an offscreen window, driven by clicks: the chip filter and its empty view,
// a slip expanded and collapsed (kept across a new list), a deletion, and a live score that
// changes one row without reloading the list.
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewController.h"

#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsTrackingRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsBetCell.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesSectionHeaderView.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include "tests/Support/Fakes/FakeMyBetsUseCase.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TextClick.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsSlipSamples.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

class MyBetsTabViewControllerTest : public ::testing::Test, private testsupport::WithApplication {
protected:
    MyBetsTabViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        window.resize(390, 1400);
    }

    // The list is sent after the controller is installed in the window, and the pump then lets it
    // reach the table before the test looks at any row.
    void show(std::vector<BaseValidatedBetSlipDomainModel> slips) {
        window.show();
        window.setRootViewController(controller);
        useCase->slips.send(slips);
        pump();
    }
    // Each round moves the manual queue by 200 ms, runs the pending Qt events and lays the page
    // out, 600 ms of queue time in total. Several rounds are needed because work done in one can
    // leave more for the next, such as an event that queues a task.
    void pump() {
        for (int i = 0; i < 3; ++i) {
            queue->advance(200ms);
            QCoreApplication::processEvents();
            controller->layoutIfNeeded();
        }
    }
    QWidget* visible(const std::string& identifier) {
        for (QWidget* widget : window.findChildren<QWidget*>(QString::fromStdString(identifier))) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
    // A missing widget ends this helper but not the test that called it, as ASSERT returns from
    // the current function only. The failure names the identifier, and later checks in the test
    // may then fail as a consequence.
    void click(const std::string& identifier) {
        QWidget* widget = visible(identifier);
        ASSERT_NE(widget, nullptr) << identifier;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        pump();
    }
    // Chips share one identifier; each is told apart by its label.
    void clickChip(const std::string& label) {
        for (auto* chip : window.findChildren<ChipFilterView*>()) {
            if (chip->isVisible() && chip->accessibleName() == QString::fromStdString(label)) {
                QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
                pump();
                return;
            }
        }
        ADD_FAILURE() << "no chip " << label;
    }
    // Reads the controller's sections in their order, so a comparison checks both which slips pass
    // the filter and how they are sorted.
    std::vector<std::string> shownSlips() const {
        std::vector<std::string> ids;
        for (const auto& section : controller->data()) ids.push_back(section.model.betSlipId);
        return ids;
    }
    // An unknown slip gives 0, the same as a slip without rows, so the tests compare with the
    // exact number of rows they expect.
    std::size_t rows(const std::string& slipId) const {
        for (const auto& section : controller->data()) {
            if (section.model.betSlipId == slipId) return section.elements.size();
        }
        return 0;
    }

    testsupport::ShortAnimations animations;
    // The presenter takes both its queue and its clock from this object, so advancing it moves
    // delayed work and the current time together.
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<FakeMyBetsUseCase> useCase = std::make_shared<FakeMyBetsUseCase>();
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<MyBetsPresenter> presenter = std::make_shared<MyBetsPresenter>(MyBetsPresenter::Dependencies{
        useCase, std::make_shared<MyBetsTrackingUseCase>(std::make_shared<MyBetsTrackingRepository>(analytics)), nullptr, {},
        queue, nullptr, nullptr, queue->clock(), "Europe/Paris"});
    std::shared_ptr<MyBetsTabViewController> controller = std::make_shared<MyBetsTabViewController>(presenter);
    // Declared last and so destroyed first, while the fixture still holds the controller and the
    // presenter.
    platform::ui::Window window;
};

// Three won bets, enough for the slip to be collapsible. Their ids "a", "bb" and "ccc" also name
// the rows, and the click test expects events 1001, 1002 and 1003 for them.
BaseValidatedBetSlipDomainModel wonCombined() {
    return base(oddsSlip("won", BetListType::combined,
                         {oddsBet("a", OutcomeResult::won), oddsBet("bb", OutcomeResult::won), oddsBet("ccc", OutcomeResult::won)}));
}
// A slip of one bet, which has no collapsed form: its bet row is there from the start.
BaseValidatedBetSlipDomainModel lostSingle() {
    return base(oddsSlip("lost", BetListType::single, {oddsBet("a", OutcomeResult::lost)}));
}

TEST_F(MyBetsTabViewControllerTest, WonChip_FiltersThenASecondTapShowsEveryBetAgain) {
    show({wonCombined(), lostSingle()});
    EXPECT_EQ(shownSlips(), (std::vector<std::string>{"won", "lost"}));
    auto* wonHeader = visible("ror.ozerezuzora.ravaz.qrcodes.oddsBetting.header.resultImage.won");
    EXPECT_NE(wonHeader, nullptr) << "the won slip's result picture";

    clickChip(R::string::cart::myBetsFilterWon());
    EXPECT_EQ(shownSlips(), std::vector<std::string>{"won"});
    // Tapping another chip replaces the won filter instead of adding to it. Neither slip is
    // ongoing, so the list is empty; had both filters applied side by side, the won slip would
    // still be shown and the table would not be hidden.
    clickChip(R::string::cart::myBetsFilterOngoing());
    EXPECT_TRUE(controller->tableView()->isHidden());
    auto* empty = qobject_cast<QLabel*>(visible("ror.ozerezuzora.ravaz.mybets.emptyview.firstlabel"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->text().contains(QString::fromStdString(R::string::cart::myBetsEmptyFirstLabelOngoing())));
    // A second tap on the active chip removes the filter, which brings back the table and both
    // slips in their first order.
    clickChip(R::string::cart::myBetsFilterOngoing());
    EXPECT_FALSE(controller->tableView()->isHidden());
    EXPECT_EQ(shownSlips(), (std::vector<std::string>{"won", "lost"}));
}

TEST_F(MyBetsTabViewControllerTest, ExpandedSlip_StaysExpandedAcrossANewList_AndCollapses) {
    show({wonCombined(), lostSingle()});
    // Collapsed: the summary and the actions only; one bet: nothing to expand.
    EXPECT_EQ(rows("won"), 2u);
    // Three rows are the bet, the summary and the actions. The won slip goes from 2 to 5 when
    // expanded, as its three bets join the same two rows.
    EXPECT_EQ(rows("lost"), 3u);
    // The chevron's identifier carries the state, so finding it under this name already shows that
    // the slip is collapsed. The later click looks for the expanded name in the same way.
    click("ror.ozerezuzora.ravaz.qrcodes.oddsBetting.header.chevronNotExpanded");
    EXPECT_EQ(rows("won"), 5u);
    // These slips are built anew with the same ids, so the expanded state has to outlive the
    // models it was set on.
    useCase->slips.send({wonCombined(), lostSingle()});
    pump();
    EXPECT_EQ(rows("won"), 5u);
    click("ror.ozerezuzora.ravaz.qrcodes.oddsBetting.header.chevronExpanded");
    EXPECT_EQ(rows("won"), 2u);
}

// Where a person taps: the middle of a header's title, of each text of a bet row.
TEST_F(MyBetsTabViewControllerTest, AClickOnTheText_TogglesTheSlipOrOpensTheBetsLiveDetails) {
    std::vector<std::int64_t> opened;
    presenter->setRoutes({.goToDetailsLive = [&](std::int64_t eventId) { opened.push_back(eventId); }});
    // Set before the list is sent, with the three events that the rows are expected to open.
    useCase->availableMatches = {1001, 1002, 1003};
    show({wonCombined(), lostSingle()});
    // Accepts a null parent and passes the null on, so a missing row is reported by the ASSERT
    // after the call instead of crashing in the lookup.
    const auto label = [&](QWidget* in, const char* identifier) {
        return in ? in->findChild<QLabel*>(QString::fromLatin1(identifier)) : nullptr;
    };

    auto* title = label(visible("ror.ozerezuzora.ravaz.qrcodes.header.won"), "ror.ozerezuzora.ravaz.qrcodes.header.title");
    ASSERT_NE(title, nullptr);
    testsupport::clickText(*title);
    pump();
    EXPECT_EQ(rows("won"), 5u) << "expanded";

    struct Case {
        const char* row;
        const char* label;
        std::int64_t eventId;
    };
    // The rows are taken out of order and each with a different label. A click that led to the
    // first bet whatever the row, or that worked on one of the labels only, would fail at least
    // one case.
    const std::vector<Case> cases = {
        {"ror.ozerezuzora.ravaz.mybets.bet.bb", "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel", 1002},
        {"ror.ozerezuzora.ravaz.mybets.bet.ccc", "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.descriptionlabel", 1003},
        {"ror.ozerezuzora.ravaz.mybets.bet.a", "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.oddslabel", 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.label);
        // Emptied for each case, so the comparison below also fails when one click opens the
        // details twice.
        opened.clear();
        auto* text = label(visible(c.row), c.label);
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->text().isEmpty());
        testsupport::clickText(*text);
        pump();
        EXPECT_EQ(opened, std::vector<std::int64_t>{c.eventId});
    }

    // Looked up again because expanding the slip may have replaced the header, and the earlier
    // pointer could then be stale.
    title = label(visible("ror.ozerezuzora.ravaz.qrcodes.header.won"), "ror.ozerezuzora.ravaz.qrcodes.header.title");
    ASSERT_NE(title, nullptr);
    testsupport::clickText(*title);
    pump();
    EXPECT_EQ(rows("won"), 2u) << "collapsed again";
}

TEST_F(MyBetsTabViewControllerTest, DeleteButton_AsksTheUseCaseAndIsTracked) {
    show({lostSingle()});
    click("ror.ozerezuzora.ravaz.mybets.deleteAction");
    ASSERT_EQ(useCase->deleted.size(), 1u);
    // The second half of the recorded pair is the slip's id.
    EXPECT_EQ(useCase->deleted.front().second, "lost");
    ASSERT_FALSE(analytics->clicks.empty());
    EXPECT_EQ(analytics->clicks.back().name, "delete_all");
}

TEST_F(MyBetsTabViewControllerTest, LiveScore_ChangesTheRowInPlace) {
    // The slip stays in a local variable so that the same one, with the same id, can be sent again
    // with only its score and minute changed.
    auto slip = oddsSlip("live", BetListType::single, {oddsBet("a")});
    slip.betList[0].livescore = LivescoreEventDomainModel{LivescoreEventStatus::live, std::string("10'"), {}, std::string("0-0"), {}};
    show({base(slip)});
    auto* cell = qobject_cast<MyBetsBetCell*>(visible("ror.ozerezuzora.ravaz.mybets.bet.a"));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->eventInformationLabel()->text().contains("0-0"));
    slip.betList[0].livescore->liveScore = "1-0";
    slip.betList[0].livescore->chronoOrPeriod = "11'";
    useCase->slips.send({base(slip)});
    pump();
    // The row's fade may still show the former cell for a moment.
    EXPECT_TRUE(testsupport::processEventsUntil([&] {
        const auto cells = window.findChildren<MyBetsBetCell*>(QStringLiteral("ror.ozerezuzora.ravaz.mybets.bet.a"));
        return std::all_of(cells.begin(), cells.end(), [](MyBetsBetCell* shown) {
            return !shown->isVisible() || shown->eventInformationLabel()->text().contains("1-0");
        });
    }));
    // The second list came through the first subscription: a page that subscribed again to refresh
    // itself would count 2 here.
    EXPECT_EQ(useCase->subscriptions, 1);
    EXPECT_NE(visible("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.status.live"), nullptr);
}

// A pool slip's summary shows its number of grids and total stake, one grid as several.
TEST_F(MyBetsTabViewControllerTest, APoolSlipOfOneGrid_ShowsItsNumberOfGridsAndTotalStake) {
    show({base(poolSlip("pool", 2, 1))});
    // The layout for several grids is expected even though there is one, and the next check makes
    // sure that the single-grid layout is not shown beside it.
    ASSERT_NE(visible("ror.ozerezuzora.ravaz.qrcodes.summary.tombrasport.multigrids"), nullptr);
    EXPECT_EQ(visible("ror.ozerezuzora.ravaz.qrcodes.summary.tombrasport.onegrid"), nullptr);
    auto* grids = qobject_cast<QLabel*>(visible("ror.ozerezuzora.ravaz.qrcodes.summary.gridsnumber"));
    ASSERT_NE(grids, nullptr);
    // The label holds marked-up text. Looking for the digit between two tags avoids a match on a 1
    // inside a longer number or a style value.
    EXPECT_TRUE(grids->text().contains(QStringLiteral(">1<"))) << grids->text().toStdString();
    EXPECT_NE(visible("ror.ozerezuzora.ravaz.qrcodes.summary.totalstake"), nullptr);
}

// The loading pop-in of a share check dissolves in over the page.
TEST_F(MyBetsTabViewControllerTest, TheLoadingPopin_DissolvesIn) {
    show({lostSingle()});
    // Called directly on the controller, so no share check has to run. The pop-in is read back at
    // once, without a pump, because its presentation style is what matters here and not the end of
    // its animation.
    controller->showLoadingAlert();
    const auto loading = controller->presentedViewController();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->modalTransitionStyle(), platform::ui::ModalTransitionStyle::crossDissolve);
    EXPECT_EQ(loading->modalPresentationStyle(), platform::ui::ModalPresentationStyle::overFullScreen);
}

}  // namespace
}  // namespace quorva::test
