// The market-type list over a screen: its rows and their identifiers, the row checked at
// opening, a choice told at once and the list closed 0.3 s later, the close bar; both closings
// slide the list out and free it.
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterViewController.h"

#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Views/CloseBar/CloseBar.h"
#include "app/Utils/Views/RadioButtonView.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Window.h"

#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// Stands in for the page behind the list: it supplies the choices and the current one, and records
// the id of each filter it is told.
struct ListScreen final : QObject, MarketTypeFilterViewDelegate {
    void didSelectFilter(const BaseMarketTypeFilterUIModel& filter) override { chosen.push_back(accessibilityId(filter)); }
    std::vector<BaseMarketTypeFilterUIModel> filters() const override { return choices; }
    std::optional<BaseMarketTypeFilterUIModel> selectedFilter() const override { return selected; }

    std::vector<BaseMarketTypeFilterUIModel> choices{AllMarketTypeFilterUIModel{"Tous"}, MarketTypeFilterUIModel{"1N2", 5},
                                                     MarketTypeFilterUIModel{"Buteur", 7}};
    std::optional<BaseMarketTypeFilterUIModel> selected;
    std::vector<std::int64_t> chosen;
};

class MarketTypeFilterViewControllerTest : public ::testing::Test {
protected:
    MarketTypeFilterViewControllerTest() {
        m_window.resize(390, 844);
        m_window.setRootViewController(m_root);
        m_window.makeKeyAndVisible();
    }

    // Presents the list as the sport's page does (in a stack only the window holds) and waits
    // for it to arrive.
    void open() {
        m_filter = std::make_shared<MarketTypeFilterViewController>(m_screen.get(), m_screen.get(), m_queue);
        auto stack = std::make_shared<ZNTNavigationController>(m_filter);
        // Only a weak pointer is kept, and the local one ends with this function, so the stack's
        // life then depends on its presentation.
        m_presented = stack;
        m_root->present(stack, true);
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return m_filter->isAppeared(); }));
    }
    // Waits until the list has left the window and nothing holds its stack any more.
    bool closedAndFreed() {
        // The fixture's own reference goes first, or the list controller would outlive its stack.
        // After this call m_filter is null until the next open().
        m_filter.reset();
        return testsupport::processEventsUntil([&] {
            // Deferred deletes are sent on each poll, because plain event processing does not
            // carry them out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Closed means three things at once: nothing presented, the stack destroyed, and its
            // container widget gone from the window.
            return m_window.presentedViewControllers().empty() && m_presented.expired() &&
                   m_window.findChildren<QWidget*>("window.presentation").isEmpty();
        });
    }
    // Looks in the whole window by object name, which ends in the filter's id; 0 is the all entry,
    // and null means no such row.
    RadioButtonView* row(std::int64_t id) const {
        return m_window.findChild<RadioButtonView*>(QString("vod.evidavozide.sports.level2.marketfilter_%1").arg(id));
    }
    std::vector<bool> checks() const {
        std::vector<bool> out;
        for (const auto* r : m_filter->rows()) out.push_back(r->isSelected());
        return out;
    }

    // First: the application exists before any widget.
    const bool m_fontsReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    testsupport::ShortAnimations m_animations;
    platform::ui::Window m_window;
    std::shared_ptr<platform::ui::ViewController> m_root = std::make_shared<platform::ui::ViewController>();
    std::shared_ptr<platform::ManualQueue> m_queue = std::make_shared<platform::ManualQueue>();
    // Owned here and handed to the list as a raw pointer, so it is declared before m_filter to
    // outlive it.
    std::unique_ptr<ListScreen> m_screen = std::make_unique<ListScreen>();
    std::shared_ptr<MarketTypeFilterViewController> m_filter;
    std::weak_ptr<platform::ui::ViewController> m_presented;
};

TEST_F(MarketTypeFilterViewControllerTest, Opening_ChecksTheRowOfTheChoice) {
    struct Row {
        const char* name;
        std::optional<BaseMarketTypeFilterUIModel> selected;
        std::vector<bool> checks;
    };
    // The last case has id 99, which no row carries, yet its title equals that of the second row,
    // so that one is checked.
    const std::vector<Row> rows{
        {"no choice", std::nullopt, {false, false, false}},
        {"the all entry", AllMarketTypeFilterUIModel{"Tous"}, {true, false, false}},
        {"a type", MarketTypeFilterUIModel{"Buteur", 7}, {false, false, true}},
        {"a type by its title", MarketTypeFilterUIModel{"1N2", 99}, {false, true, false}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Set before open(), as the row to check is decided while the list opens.
        m_screen->selected = r.selected;
        open();
        EXPECT_EQ(checks(), r.checks);
        ASSERT_NE(row(0), nullptr) << "the all entry ends in _0";
        EXPECT_NE(m_window.findChild<QWidget*>("vod.evidavozide.sports.level2.marketfilter.title_7"), nullptr);
        EXPECT_NE(m_window.findChild<QWidget*>("vod.evidavozide.sports.level2.marketfilter.button_5"), nullptr);
        m_filter->dismiss(true);
        // Each case must leave an empty window, or the next lookup by name could find a row of the
        // previous list.
        ASSERT_TRUE(closedAndFreed());
    }
}

TEST_F(MarketTypeFilterViewControllerTest, Choice_ToldAtOnceThenClosedAfterTheDelay) {
    m_screen->selected = MarketTypeFilterUIModel{"Buteur", 7};
    open();
    QTest::mouseClick(row(5), Qt::LeftButton);
    // Read before the queue moves, which shows that the choice is not held back by the closing
    // delay.
    EXPECT_EQ(m_screen->chosen, (std::vector<std::int64_t>{5}));
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false})) << "the chosen row shows checked meanwhile";
    // 299 ms leaves the list open and 1 ms more reaches the 0.3 s at which it closes. Events are
    // processed in between so that a closing begun too early would show.
    m_queue->advance(299ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window.presentedViewControllers().size(), 1u);
    EXPECT_TRUE(m_filter->isAppeared());
    m_queue->advance(1ms);
    ASSERT_TRUE(closedAndFreed());

    // The close bar closes without a choice.
    open();
    auto* bar = m_window.findChild<CloseBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().bottomRight() - QPoint(20, 10));
    ASSERT_TRUE(closedAndFreed());
    // Still the single 5 from the first part: the bar adds no choice of its own.
    EXPECT_EQ(m_screen->chosen, (std::vector<std::int64_t>{5}));
}

}  // namespace
}  // namespace quorva::test
