/*
 * Checks which pages the tab shows and when they are built. The tab receives three pages and a
 * callback for the estimator flag; loading its view calls the callback once and fixes the page
 * list for good. Steps run ahead of that may build the first two pages, but must leave the tab's
 * view and the flag alone.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTabViewController.h"
#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "tests/Support/QtEventLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quorva::test {
namespace {

// Loading the views creates Qt widgets, which need an application object to exist first, hence the
// second base.
class TombraSportsTabViewControllerTest : public ::testing::Test, public testsupport::WithApplication {};

TEST_F(TombraSportsTabViewControllerTest, TheEstimatorPageFollowsTheFlagAsReadOnceWhenTheViewLoads) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        auto openGrids = std::make_shared<platform::ui::ViewController>();
        auto estimator = std::make_shared<platform::ui::ViewController>();
        auto results = std::make_shared<TombraSportsResultsViewController>(
            nullptr, [] { return std::nullopt; }, [] { return TombraSportsResultsViewController::Day{}; });
        int asked = 0;
        bool flag = enabled;
        // The callback captures the flag by reference, so flipping it later would be noticed if
        // the tab asked again.
        TombraSportsTabViewController tab({openGrids, results, estimator}, [&] { ++asked; return flag; }, nullptr);
        EXPECT_EQ(asked, 0) << "not before the view loads";

        tab.view();
        // Without the estimator the results page becomes the last one, and the segmented control
        // must drop its third tab as well.
        const std::size_t expected = enabled ? 3 : 2;
        ASSERT_EQ(tab.pages().size(), expected);
        EXPECT_EQ(tab.pages().back(), enabled ? estimator : std::static_pointer_cast<platform::ui::ViewController>(results));
        ASSERT_TRUE(tab.segmentedControl()->tabs().has_value());
        EXPECT_EQ(tab.segmentedControl()->tabs()->size(), expected);

        // A later change waits for the next screen.
        flag = !enabled;
        tab.view();
        tab.selectPage(TombraSportsTabViewController::PageIndex::gridResults);
        EXPECT_EQ(tab.pages().size(), expected);
        EXPECT_EQ(asked, 1);
    }
}

// The steps run before the first tap build the first two pages, each in its own step, and
// leave the tab's own view, and so its reading of the flag, to the first showing.
TEST_F(TombraSportsTabViewControllerTest, StepsAheadBuildTheFirstPagesButNotTheTabsView) {
    auto openGrids = std::make_shared<platform::ui::ViewController>();
    auto estimator = std::make_shared<platform::ui::ViewController>();
    auto results = std::make_shared<TombraSportsResultsViewController>(
        nullptr, [] { return std::nullopt; }, [] { return TombraSportsResultsViewController::Day{}; });
    int asked = 0;
    TombraSportsTabViewController tab({openGrids, results, estimator}, [&] { ++asked; return true; }, nullptr);
    EXPECT_FALSE(tab.buildsViewAhead());

    auto steps = tab.stepsAhead();
    ASSERT_FALSE(steps.empty());
    // Holds, after each step, whether the open-grids and results pages are loaded. Two steps give
    // for instance (true, false) then (true, true); a further step would add a second (true, true)
    // and fail the count.
    std::vector<std::pair<bool, bool>> loadedAfterEach;
    for (auto& step : steps) {
        step();
        loadedAfterEach.emplace_back(openGrids->isViewLoaded(), results->isViewLoaded());
    }
    EXPECT_TRUE(openGrids->isViewLoaded());
    EXPECT_TRUE(results->isViewLoaded());
    // The estimator stays unbuilt although the callback would answer true, since nothing has asked
    // it yet.
    EXPECT_FALSE(estimator->isViewLoaded());
    EXPECT_EQ(std::count(loadedAfterEach.begin(), loadedAfterEach.end(), std::pair(true, true)), 1)
        << "the two pages are built in two steps";
    EXPECT_FALSE(tab.isViewLoaded());
    EXPECT_EQ(asked, 0);

    // The first showing places the pages built ahead.
    tab.view();
    EXPECT_EQ(tab.pageViewController().selectedViewController(), openGrids);
    EXPECT_NE(openGrids->view()->parentWidget(), nullptr);
}

}  // namespace
}  // namespace quorva::test
