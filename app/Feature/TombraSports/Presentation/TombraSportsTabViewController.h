#pragma once

#include "app/Utils/Navigation/PreparedAhead.h"
#include "app/Utils/PageViewController/ZNTTabPager.h"

#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

class TombraSportsResultsViewController;

// The root of the pool-game tab: a row of tabs over the pages of open grids, results and,
// behind its flag (read once when the view loads), the report estimator.
class TombraSportsTabViewController : public platform::ui::ViewController, public ZNTTabPager, public PreparedAhead {
    Q_OBJECT
public:
    enum class PageIndex { openGrids = 0, gridResults = 1, reportEstimator = 2 };
    static std::optional<PageIndex> pageIndex(int rawValue);

    struct Pages {
        PageController openGrids;
        std::shared_ptr<TombraSportsResultsViewController> gridResults;
        PageController reportEstimator;
    };

    // `isEstimatorEnabled` is asked once, when the view loads; `visited` runs at each appearance.
    TombraSportsTabViewController(Pages pages, std::function<bool()> isEstimatorEnabled, std::function<void()> visited);
    ~TombraSportsTabViewController() override;

    // Before the view loads: the page it opens on. After: moves there unless it is shown.
    void selectPage(PageIndex page);

    TombraSportsResultsViewController& gridResultsViewController() const { return *m_gridResults; }
    TabsSegmentedControl* segmentedControl() const override { return m_segmentedControl; }
    ZNTPageViewController& pageViewController() const override { return *m_pageViewController; }
    const std::vector<PageController>& pages() const override { return m_pages; }

    // PreparedAhead: the open grids' badge font and the views of the open grids and results pages.
    // This screen's own view waits for the first showing: it reads the estimator's flag, which may
    // change until then.
    bool buildsViewAhead() const override { return false; }
    std::vector<Step> stepsAhead() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    const PageController& pageController(PageIndex page) const;

    PageController m_openGrids;
    std::shared_ptr<TombraSportsResultsViewController> m_gridResults;
    // The same page, as the pager holds it.
    PageController m_gridResultsPage;
    PageController m_reportEstimator;
    std::function<bool()> m_isEstimatorEnabled;
    std::function<void()> m_visited;
    std::vector<PageController> m_pages;
    PageIndex m_initialPageIndex = PageIndex::openGrids;
    TabsSegmentedControl* m_segmentedControl = nullptr;
    std::shared_ptr<ZNTPageViewController> m_pageViewController;
};

}  // namespace quorva
