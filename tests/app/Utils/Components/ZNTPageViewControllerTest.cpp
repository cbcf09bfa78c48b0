/*
 * Tests a pager that rests with the selected page in the middle of three slots, its neighbours on
 * either side coming from a data source. At rest the scroll offset is one page width; leaving it
 * starts a transition, and arriving on a whole page ends it and puts the offset back to the
 * middle. The host serves as data source and delegate at once, which keeps the tab control in step
 * with the pager. With animations off a selection ends within its own call; the last test uses
 * short animations to catch a move half way.
 */
#include "app/Utils/PageViewController/ZNTTabPager.h"

#include "tests/Support/ShortAnimations.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva {
namespace {

using Direction = ZNTPageViewControllerNavigationDirection;

// Writes its appearance calls to a log shared by all the pages, so the order between two pages can
// be checked as well as the calls of each one. The log is not owned and must outlive the page.
class Page final : public platform::ui::ViewController {
public:
    Page(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void viewWillAppear(bool) override { m_log->push_back(m_name + ".willAppear"); }
    void viewDidAppear(bool) override { m_log->push_back(m_name + ".didAppear"); }
    void viewWillDisappear(bool) override { m_log->push_back(m_name + ".willDisappear"); }
    void viewDidDisappear(bool) override { m_log->push_back(m_name + ".didDisappear"); }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

class TabsHost final : public ZNTTabPager {
public:
    TabsSegmentedControl* segmentedControl() const override { return control.get(); }
    ZNTPageViewController& pageViewController() const override { return *pager; }
    const std::vector<PageController>& pages() const override { return list; }
    void willStartScrollingTo(ZNTPageViewController& p, const PageController& page) override {
        ZNTTabPager::willStartScrollingTo(p, page);
        // Read after the base class has acted. With animations off the transition is over before
        // the caller gets control back, so the blocked state can only be seen from in here.
        disabledDuringTransition = control->testAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void didFinishScrollingTo(ZNTPageViewController& p, const PageController& page, bool ok) override {
        // Keeps both the page and the outcome, so a test can tell a finished move from an
        // abandoned one.
        finished.emplace_back(page, ok);
        ZNTTabPager::didFinishScrollingTo(p, page, ok);
    }

    std::unique_ptr<TabsSegmentedControl> control = std::make_unique<TabsSegmentedControl>();
    std::shared_ptr<ZNTPageViewController> pager = std::make_shared<ZNTPageViewController>();
    std::vector<PageController> list;
    std::vector<std::pair<PageController, bool>> finished;
    bool disabledDuringTransition = false;
};

class ZNTPageViewControllerTest : public ::testing::Test {
protected:
    ZNTPageViewControllerTest() {
        ZNTDesignSystem::testing::ensureApplication();
        platform::ui::Animations::setEnabled(false);
        for (const char* name : {"A", "B", "C", "D"}) {
            host.list.push_back(std::make_shared<Page>(name, &log));
        }
        // The tabs are in the same order as the pages, so a tab index and a page index mean the
        // same page.
        host.control->setTabs({{"A", std::nullopt, "a"}, {"B", std::nullopt, "b"}, {"C", std::nullopt, "c"}, {"D", std::nullopt, "d"}}, false);
        host.pager->dataSource = &host;
        host.pager->delegate = &host;
        // A width of 300 fixes the numbers used below: the middle slot starts at 300, and so does
        // the resting offset.
        host.pager->view()->resize(300, 400);
        host.pager->layoutIfNeeded();
    }
    PageController page(int index) const { return host.list[static_cast<std::size_t>(index)]; }
    // The pager on its first page, shown as a window's root at its own size.
    std::unique_ptr<platform::ui::Window> showFirstPageInAWindow() {
        // The page is set before there is a window, so its appearance calls come once, when the
        // window is shown.
        host.pager->setViewController(page(0), Direction::forward, false);
        auto window = std::make_unique<platform::ui::Window>();
        window->resize(300, 400);
        window->setRootViewController(host.pager);
        window->makeKeyAndVisible();
        return window;
    }

    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    // Declared before the host, so it is destroyed after the host's pages, which hold a pointer to
    // it.
    std::vector<std::string> log;
    TabsHost host;
};

TEST_F(ZNTPageViewControllerTest, FirstPageShowsAtOnce_NoDraggingTowardsAMissingNeighbour) {
    std::vector<bool> completions;
    host.pager->setViewController(page(0), Direction::forward, false, [&](bool ok) { completions.push_back(ok); });
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(host.pager->selectedViewController(), page(0));
    EXPECT_EQ(host.pager->afterViewController(), page(1));
    EXPECT_EQ(host.pager->beforeViewController(), nullptr);
    // A negative inset shortens the scroll range. There is no page before A, so the lowest offset
    // becomes 300 instead of 0 and the empty slot cannot be dragged into view; the right side
    // stays open for B.
    EXPECT_EQ(host.pager->scrollView()->contentInset().left, -300);
    EXPECT_EQ(host.pager->scrollView()->contentInset().right, 0);
    EXPECT_EQ(host.pager->scrollView()->contentOffset(), QPointF(300, 0));

    host.pager->setViewController(page(0), Direction::forward, true, [&](bool ok) { completions.push_back(ok); });
    // The count is still the one from the first call: choosing the page already selected does not
    // run its callback.
    EXPECT_EQ(completions.size(), 1u) << "selecting the selected page never completes";
}

TEST_F(ZNTPageViewControllerTest, ForwardSelection_MovesOnePage_ForwardsAppearance_AndSyncsTheTabs) {
    const auto window = showFirstPageInAWindow();
    EXPECT_EQ(log, (std::vector<std::string>{"A.willAppear", "A.didAppear"}));
    log.clear();
    bool completed = false;
    host.pager->setViewController(page(1), Direction::forward, true, [&](bool ok) { completed = ok; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(host.pager->selectedViewController(), page(1));
    EXPECT_EQ(host.pager->beforeViewController(), page(0));
    EXPECT_EQ(host.pager->afterViewController(), page(2));
    // The incoming page is told first at both ends of the move, and both "will" calls come before
    // either "did" call.
    EXPECT_EQ(log, (std::vector<std::string>{"B.willAppear", "A.willDisappear", "B.didAppear", "A.didDisappear"}));
    EXPECT_TRUE(host.disabledDuringTransition);
    // The tabs take clicks again once the move has ended, though they were blocked during it.
    EXPECT_FALSE(host.control->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(host.control->selectedTabIndex(), 1);
    ASSERT_EQ(host.finished.size(), 1u);
    EXPECT_EQ(host.finished.back(), std::make_pair(page(1), true));
    EXPECT_FALSE(host.pager->isScrolling());
    EXPECT_EQ(host.pager->navigationDirection(), std::nullopt);
}

TEST_F(ZNTPageViewControllerTest, ArrowKeys_TurnWholePages_AndStopAtTheEnds) {
    const auto window = showFirstPageInAWindow();
    struct Step {
        const char* name;
        Qt::Key key;
        int selected;
    };
    // Each step starts from the page the last one left, so the order matters: the selection runs
    // 0, 0, 1, 2, 1, 2, 3, 3, 3.
    const Step steps[] = {
        {"left on the first page", Qt::Key_Left, 0}, {"right", Qt::Key_Right, 1}, {"right again", Qt::Key_Right, 2},
        {"left", Qt::Key_Left, 1},                   {"right", Qt::Key_Right, 2}, {"right to the last", Qt::Key_Right, 3},
        {"right on the last page", Qt::Key_Right, 3}, {"down, across the pages", Qt::Key_Down, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(host.pager->scrollView(), step.key);
        EXPECT_EQ(host.pager->selectedViewController(), page(step.selected));
        // The slots are filled afresh around the new page after every turn, so the resting offset
        // is 300 whichever page is selected.
        EXPECT_EQ(host.pager->scrollView()->contentOffset(), QPointF(300, 0)) << "at rest on a whole page";
        EXPECT_EQ(host.control->selectedTabIndex(), step.selected);
        EXPECT_FALSE(host.pager->isScrolling());
    }
}

TEST_F(ZNTPageViewControllerTest, FarSelections_GoThroughTheNeighbourSlotOfTheirDirection) {
    host.pager->setViewController(page(0), Direction::forward, false);
    host.selectPage(3);
    EXPECT_EQ(host.pager->selectedViewController(), page(3));
    // From A the only neighbour was B. Once D is selected the neighbours are asked for again,
    // which gives C before it and nothing after.
    EXPECT_EQ(host.pager->beforeViewController(), page(2));
    EXPECT_EQ(host.pager->afterViewController(), nullptr);
    EXPECT_EQ(host.control->selectedTabIndex(), 3);
    host.selectPage(0);
    EXPECT_EQ(host.pager->selectedViewController(), page(0));
    EXPECT_EQ(host.control->selectedTabIndex(), 0);
    // Only the selected page stays a child of the pager.
    EXPECT_EQ(host.pager->childViewControllers().size(), 1u);
}

class TwoPageLoop final : public ZNTPageViewControllerDataSource {
public:
    PageController a;
    PageController b;
    // With two pages, the one before and the one after are the same: a gives b, and b gives a.
    PageController viewControllerBefore(ZNTPageViewController&, const PageController& page) override { return page == a ? b : a; }
    PageController viewControllerAfter(ZNTPageViewController&, const PageController& page) override { return page == a ? b : a; }
};

TEST_F(ZNTPageViewControllerTest, TwoPageLoop_SameControllerOnBothSides) {
    TwoPageLoop loop;
    loop.a = page(0);
    loop.b = page(1);
    host.pager->dataSource = &loop;
    // The host no longer hears of the moves, so its tab control plays no part here.
    host.pager->delegate = nullptr;
    host.pager->setViewController(page(0), Direction::forward, false);
    EXPECT_EQ(host.pager->beforeViewController(), page(1));
    EXPECT_EQ(host.pager->afterViewController(), page(1));
    host.pager->scrollForward(false);
    EXPECT_EQ(host.pager->selectedViewController(), page(1));
    EXPECT_EQ(host.pager->beforeViewController(), page(0));
    EXPECT_EQ(host.pager->afterViewController(), page(0));
    // B stood in both slots before the move. Emptying the slot it was not reached through must not
    // remove it from the pager, since it is now the selected page.
    EXPECT_EQ(page(1)->parentViewController(), host.pager.get());
}

TEST_F(ZNTPageViewControllerTest, DragBackToTheStart_CancelsAndReportsTheAbandonedPage) {
    host.pager->setViewController(page(1), Direction::forward, false);
    // Drops whatever the first selection reported, so that the count below covers only the drag.
    host.finished.clear();
    auto* scroll = host.pager->scrollView();
    // At 420 the view is 120 of 300 points past its resting place, which is enough to start a
    // forward move.
    scroll->setContentOffset(QPointF(420, 0));  // part way towards C
    EXPECT_TRUE(host.pager->isScrolling());
    EXPECT_EQ(host.pager->navigationDirection(), Direction::forward);
    scroll->setContentOffset(QPointF(300, 0));  // settles back on B
    EXPECT_FALSE(host.pager->isScrolling());
    ASSERT_EQ(host.finished.size(), 1u);
    // The report names C, the page being approached, and not B, where the view came to rest.
    EXPECT_EQ(host.finished.back(), std::make_pair(page(2), false));
    // Selecting B directly had not moved the tab from 0, so an index of 2 here would mean that the
    // abandoned move had been taken as done.
    EXPECT_EQ(host.control->selectedTabIndex(), 0) << "an unsuccessful transition leaves the tab";
    EXPECT_FALSE(host.control->testAttribute(Qt::WA_TransparentForMouseEvents));
}

class Dots final : public ZNTPageControlDataSource {
public:
    int numberOfPages() override { return 4; }
    int currentPageIndex() override { return 2; }
};

TEST_F(ZNTPageViewControllerTest, PageControl_CreatedOnce_RemovedWhenTheSourceGoes) {
    Dots dots;
    host.pager->setPageControlDataSource(&dots);
    PageControl* control = host.pager->pageControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->numberOfPages(), 4);
    EXPECT_EQ(control->currentPage(), 2);
    host.pager->setPageControlDataSource(&dots);
    // Setting the same source again must keep the existing control. The count of children below
    // also rules out a second one left in the view.
    EXPECT_EQ(host.pager->pageControl(), control);
    int controls = 0;
    for (QObject* child : host.pager->view()->children()) controls += dynamic_cast<PageControl*>(child) ? 1 : 0;
    EXPECT_EQ(controls, 1);
    host.pager->setPageControlDataSource(nullptr);
    EXPECT_EQ(host.pager->pageControl(), nullptr);
    EXPECT_EQ(navigationDirectionFromRawValue(1), Direction::reverse);
    // Only known raw values give a direction; 2 is outside them and gives no value.
    EXPECT_EQ(navigationDirectionFromRawValue(2), std::nullopt);
}

TEST_F(ZNTPageViewControllerTest, PageControl_StaysPinnedToTheBottomEdges_AsAShownPagerIsResized) {
    Dots dots;
    // One pager gets its source before it has a size and the other after, because the control has
    // to be placed correctly in either order.
    auto unsized = std::make_shared<ZNTPageViewController>();
    unsized->setPageControlDataSource(&dots);  // before the pager has a size
    host.pager->setViewController(page(1), Direction::forward, false);
    host.pager->setPageControlDataSource(&dots);  // after
    struct Shown {
        const char* name;
        std::shared_ptr<ZNTPageViewController> pager;
    };
    for (const Shown& shown : {Shown{"source before the size", unsized}, Shown{"source after the size", host.pager}}) {
        SCOPED_TRACE(shown.name);
        platform::ui::Window window;
        window.setRootViewController(shown.pager);
        window.resize(300, 400);
        window.makeKeyAndVisible();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The window passes each size to the pager's view as a real resize event.
        for (const QSize size : {QSize(320, 180), QSize(500, 260), QSize(280, 600)}) {
            SCOPED_TRACE(size.width());
            window.resize(size);
            testsupport::processEventsUntil([&] { return shown.pager->view()->size() == size; });
            // The wait above may run out without its condition being met, so the size is asserted
            // before the geometry that depends on it.
            ASSERT_EQ(shown.pager->view()->size(), size);
            // The control is a strip 32 high along the bottom: at 320 by 180 it sits at y = 148
            // with the full width of 320.
            EXPECT_EQ(shown.pager->pageControl()->geometry(), QRect(0, size.height() - 32, size.width(), 32));
            EXPECT_TRUE(shown.pager->pageControl()->isVisible());
            // The scroll view keeps the full size, so the control lies over the pages and takes no
            // room from them.
            EXPECT_EQ(shown.pager->scrollView()->geometry(), QRect(QPoint(0, 0), size));
            // The other pager was given no page, so it has no page frame or resting offset to
            // check.
            if (shown.pager == host.pager) {
                // The middle slot starts one width in, so at 500 by 260 the page sits at x = 500.
                // The offset must follow the width too, or the view would rest between two pages.
                EXPECT_EQ(page(1)->view()->geometry(), QRect(size.width(), 0, size.width(), size.height()));
                EXPECT_EQ(host.pager->scrollView()->contentOffset(), QPointF(size.width(), 0));
            }
        }
    }
}

// A layout while a tab's page slides in, as when the stack hides its tab bar for a pushed screen,
// ends the move on that page instead of leaving the old one under the new tab.
TEST_F(ZNTPageViewControllerTest, ALayoutDuringAMoveAskedInCode_EndsItOnTheAskedPage) {
    struct Case {
        const char* name;
        QSize size;
        int from;
        int to;
    };
    const Case cases[] = {
        {"resized, forward", QSize(300, 460), 0, 3},
        {"resized, back", QSize(300, 460), 3, 0},
        {"laid out again at its size, forward", QSize(300, 400), 0, 2},
        {"narrower, back", QSize(240, 400), 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the size left by the previous case, so that each one starts from 300 by 400.
        host.pager->view()->resize(300, 400);
        host.pager->layoutIfNeeded();
        host.pager->setViewController(page(c.from), Direction::forward, false);
        // Selecting a page directly does not move the tab, so it is set by hand to match the
        // starting page.
        host.control->selectTab(c.from);
        // Created after the setup, so that the move below is the one it affects; it ends with each
        // case.
        testsupport::ShortAnimations animations;
        host.selectPage(static_cast<std::size_t>(c.to));
        host.pager->view()->resize(c.size);
        // This layout comes while the move is still under way. It must settle on the page asked
        // for, with the offset at the new width: 240 in the narrower case.
        host.pager->layoutIfNeeded();
        ASSERT_TRUE(testsupport::animationsAtRest());
        EXPECT_EQ(host.control->selectedTabIndex(), c.to);
        EXPECT_EQ(host.pager->selectedViewController(), page(c.to));
        EXPECT_EQ(host.pager->scrollView()->contentOffset(), QPointF(c.size.width(), 0));
        EXPECT_EQ(page(c.to)->view()->geometry(), QRect(c.size.width(), 0, c.size.width(), c.size.height()));
        EXPECT_FALSE(host.pager->isScrolling());
    }
}

}  // namespace
}  // namespace quorva
