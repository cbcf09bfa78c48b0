#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTabViewController.h"
#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "tests/Support/QtEventLoop.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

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
        TombraSportsTabViewController tab({openGrids, results, estimator}, [&] { ++asked; return flag; }, nullptr);
        EXPECT_EQ(asked, 0) << "not before the view loads";

        tab.view();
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

// The tab bar builds the view ahead of the first showing: a flag changed in between is followed as
// the tab first appears, on the page it had; later changes wait for the next screen.
TEST_F(TombraSportsTabViewControllerTest, BuiltAhead_TheFirstAppearanceFollowsTheFlagOnce) {
    struct Case {
        const char* name;
        bool atLoad;
        bool atAppearance;
        TombraSportsTabViewController::PageIndex selected;
        int shownTab;
    };
    using Page = TombraSportsTabViewController::PageIndex;
    for (const Case& c : {Case{"turned on", false, true, Page::gridResults, 1}, Case{"turned off", true, false, Page::gridResults, 1},
                          Case{"off under its page", true, false, Page::reportEstimator, 0},
                          Case{"unchanged", true, true, Page::reportEstimator, 2}}) {
        SCOPED_TRACE(c.name);
        auto openGrids = std::make_shared<platform::ui::ViewController>();
        auto estimator = std::make_shared<platform::ui::ViewController>();
        auto results = std::make_shared<TombraSportsResultsViewController>(
            nullptr, [] { return std::nullopt; }, [] { return TombraSportsResultsViewController::Day{}; });
        bool flag = c.atLoad;
        auto tab = std::make_shared<TombraSportsTabViewController>(
            TombraSportsTabViewController::Pages{openGrids, results, estimator}, [&] { return flag; }, nullptr);
        tab->view();
        tab->selectPage(c.selected);
        EXPECT_EQ(tab->pages().size(), c.atLoad ? 3u : 2u);

        flag = c.atAppearance;
        tab->beginAppearanceTransition(true, false);
        tab->endAppearanceTransition();
        const std::size_t expected = c.atAppearance ? 3 : 2;
        EXPECT_EQ(tab->pages().size(), expected);
        ASSERT_TRUE(tab->segmentedControl()->tabs().has_value());
        EXPECT_EQ(tab->segmentedControl()->tabs()->size(), expected);
        EXPECT_EQ(tab->segmentedControl()->selectedTabIndex(), c.shownTab);
        EXPECT_EQ(tab->pageViewController().selectedViewController(), tab->pages()[static_cast<std::size_t>(c.shownTab)]);

        flag = !flag;
        tab->beginAppearanceTransition(false, false);
        tab->endAppearanceTransition();
        tab->beginAppearanceTransition(true, false);
        tab->endAppearanceTransition();
        EXPECT_EQ(tab->pages().size(), expected);
    }
}

}  // namespace
}  // namespace quorva::test
