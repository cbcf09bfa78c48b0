// The bet-slip area readied ahead of its openings: built after the launch's tab bar is drawn,
// its cart page filled while it is closed, each step after a frame, then shown by the floating
// button as it was made.
#include "app/Navigation/Demat/DematAreaBuilder.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartBetCell.h"
#include "platform/ui/TableView.h"
#include "tests/app/Feature/Deruv/CartFeature/BetSlipWalk.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace quorva::test {
namespace {

// The frames the test draws: the work held for the launch's tab bar and for the next frame.
struct ManualFrames {
    std::vector<std::function<void()>> launch;
    std::vector<std::function<void()>> next;

    static void run(std::vector<std::function<void()>>& held) {
        for (const auto& work : std::exchange(held, {})) work();
    }
};

class DematAreaAheadTest : public BetSlipWalkTest {
protected:
    DematAreaAheadTest() : DematAreaAheadTest(std::make_shared<ManualFrames>()) {}

    explicit DematAreaAheadTest(std::shared_ptr<ManualFrames> held)
        : BetSlipWalkTest([held](BetSlipWalkTest& walk, DematAreaBuilder::Dependencies& area) {
              area.afterLaunch = [held](std::function<void()> work) { held->launch.push_back(std::move(work)); };
              area.afterNextFrame = [held](std::function<void()> work) { held->next.push_back(std::move(work)); };
              // As the app: the floating button's figures follow the carts.
              area.observeCarts = [&walk](std::function<void()> changed) {
                  auto useCase = walk.floatingButtonUseCase();
                  auto token = std::make_shared<platform::Cancellable>(
                      useCase->observeFloatingButton().sink([changed](const FloatingButtonDomainModel&) { changed(); }));
                  return platform::Cancellable([useCase, token] { token->cancel(); });
              };
          }),
          frames(std::move(held)) {}

    // The cart page's table, wherever it is, once made.
    static platform::ui::TableView* cartTable() {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == QStringLiteral("ror.ozerezuzora.ravaz.mycart.table")) {
                return dynamic_cast<platform::ui::TableView*>(widget);
            }
        }
        return nullptr;
    }
    // The cells the table has made, shown or waiting for reuse.
    static int cellsMade(platform::ui::TableView* table) {
        return static_cast<int>(table->contentView()->findChildren<platform::ui::TableViewCell*>(Qt::FindDirectChildrenOnly).size());
    }
    // The bet rows the table has made.
    static int betRows(platform::ui::TableView* table) {
        int bets = 0;
        for (auto* cell : table->visibleCells()) bets += qobject_cast<CartBetCell*>(cell) ? 1 : 0;
        return bets;
    }
    static QWidget* betsPage() {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == QStringLiteral("ror.ozerezuzora.ravaz.mybets")) return widget;
        }
        return nullptr;
    }
    static QWidget* areaView() {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == QStringLiteral("ror.ozerezuzora.ravaz.demat")) return widget;
        }
        return nullptr;
    }

    std::shared_ptr<ManualFrames> frames;
};

// Nothing is built before the launch has drawn the tab bar; then one step per frame: the area
// with its views, then its bets page's, then each kind of row its cart page has no cell for
// readied, a cell at most a step, then the page filled with the carts, all off the window. An
// outcome picked while it is closed, its kinds of rows ready, is in its cart page after the next
// frame; the floating button then shows that same area with both bets, and nothing is left for
// a frame.
TEST_F(DematAreaAheadTest, BuiltAfterTheLaunchThenFilledAFrameLater_AndFollowsTheCartsWhileClosed) {
    stack.offer->addSelection(1, 11, 1, 1.5);
    stack.offer->addSelection(2, 21, 1, 2.0);
    ASSERT_TRUE(stack.add(11));
    pump();
    EXPECT_EQ(areaView(), nullptr) << "nothing before the tab bar's frame";
    ASSERT_EQ(frames->launch.size(), 1u);
    EXPECT_TRUE(frames->next.empty());

    ManualFrames::run(frames->launch);
    pump();
    EXPECT_EQ(areaView(), nullptr) << "the build waits for a frame";
    ASSERT_EQ(frames->next.size(), 1u);

    ManualFrames::run(frames->next);
    QWidget* area = areaView();
    ASSERT_NE(area, nullptr) << "built with its views";
    platform::ui::TableView* page = cartTable();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(betRows(page), 0) << "the cart is filled frames later";
    EXPECT_EQ(betsPage(), nullptr) << "the bets page's view a frame later";
    ASSERT_EQ(frames->next.size(), 1u);

    ManualFrames::run(frames->next);
    QWidget* bets = betsPage();
    ASSERT_NE(bets, nullptr);
    EXPECT_FALSE(bets->isVisible());
    EXPECT_EQ(betRows(page), 0);
    ASSERT_EQ(frames->next.size(), 1u);

    int readying = 0;
    for (; frames->next.size() == 1u && readying < 20; ++readying) {
        const int made = cellsMade(page);
        ManualFrames::run(frames->next);
        if (betRows(page) > 0) break;
        EXPECT_LE(cellsMade(page) - made, 1) << "step " << readying;
    }
    EXPECT_GE(readying, 3) << "its bet type, bet and summary rows at least";
    EXPECT_EQ(betRows(page), 1);
    EXPECT_TRUE(frames->next.empty());
    EXPECT_FALSE(area->isVisible());
    EXPECT_TRUE(window.presentedViewControllers().empty()) << "nothing of it in the window";

    ASSERT_TRUE(stack.add(21));
    pump();
    ASSERT_EQ(frames->next.size(), 1u) << "the change of the carts asks for a frame";
    EXPECT_EQ(betRows(page), 1);
    ManualFrames::run(frames->next);
    EXPECT_EQ(betRows(page), 2);
    EXPECT_FALSE(area->isVisible());

    click(find("ror.ozerezuzora.ravaz.fabbutton"));
    ASSERT_TRUE(testsupport::processEventsUntil([this] {
        pump();
        return shown("ror.ozerezuzora.ravaz.mycart");
    }));
    EXPECT_EQ(areaView(), area) << "the area made ahead";
    EXPECT_EQ(cartTable(), page);
    EXPECT_EQ(visible<QWidget>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel")).size(), 2u);
    EXPECT_TRUE(frames->next.empty()) << "nothing readied while it is open";
}

}  // namespace
}  // namespace quorva::test
