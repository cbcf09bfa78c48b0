/*
 * Keeps a row of tabs and a page view controller in step, with one index shared by both. A tap on
 * a tab goes through the valueChanged signal to the pager base class, while a move asked for by
 * code goes through selectPage, which sets the tab and the page itself. Before the view loads,
 * selectPage only stores the page to open on, and viewDidLoad reads it once the tabs and pager are
 * built. Pages can also be loaded early through stepsAhead, without loading this controller's own
 * view.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsTabViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridFaces.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypePicto.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

// Turns a raw number into a page only within 0 to 2, the enum's own values: 2 gives the report
// estimator, while -1 and 3 give nullopt. A page added to the enum needs the upper bound raised
// with it.
std::optional<TombraSportsTabViewController::PageIndex> TombraSportsTabViewController::pageIndex(int rawValue) {
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<PageIndex>(rawValue);
}

// The results page is stored twice, under its own type and as a general page. The second copy is
// taken from m_gridResults, not from the argument, which has been moved from by then; this relies
// on m_gridResults being declared before m_gridResultsPage.
TombraSportsTabViewController::TombraSportsTabViewController(Pages pages, std::function<bool()> isEstimatorEnabled,
                                                             std::function<void()> visited)
    : m_openGrids(std::move(pages.openGrids)),
      m_gridResults(std::move(pages.gridResults)),
      m_gridResultsPage(m_gridResults),
      m_reportEstimator(std::move(pages.reportEstimator)),
      m_isEstimatorEnabled(std::move(isEstimatorEnabled)),
      m_visited(std::move(visited)),
      m_pageViewController(std::make_shared<ZNTPageViewController>()) {}

// The pager is held by shared pointer and may outlive this object, so its plain pointers back here
// are cleared first.
TombraSportsTabViewController::~TombraSportsTabViewController() {
    m_pageViewController->dataSource = nullptr;
    m_pageViewController->delegate = nullptr;
}

const PageController& TombraSportsTabViewController::pageController(PageIndex page) const {
    // The result is a reference, so the empty fallback must be static to outlive the call.
    static const PageController none;
    switch (page) {
        case PageIndex::openGrids: return m_openGrids;
        case PageIndex::gridResults: return m_gridResultsPage;
        case PageIndex::reportEstimator: return m_reportEstimator;
    }
    return none;
}

void TombraSportsTabViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    namespace strings = R::string::tombraSports;
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombrafoot.view"));
    navigationItem().setTitle(strings::navigationTabsOpenGrids());
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // An empty function counts as the flag being off.
    const bool withEstimator = m_isEstimatorEnabled && m_isEstimatorEnabled();
    std::vector<TabUIModel> tabs{{strings::navigationTabsOpenGrids(), std::nullopt, "vod.evidavozide.tombra.1STTabButton"},
                                 {strings::navigationTabsResultsGrids(), std::nullopt, "vod.evidavozide.tombra.2NDTabButton"}};
    // The order must match both the tabs and the PageIndex values, since a tab's index is used
    // directly as a page index. The estimator comes last, so leaving it out shifts no other page.
    m_pages = {m_openGrids, m_gridResultsPage};
    if (withEstimator) {
        tabs.push_back({strings::navigationTabsReportEstimator(), std::nullopt, "vod.evidavozide.tombra.3THTabButton"});
        m_pages.push_back(m_reportEstimator);
    }
    m_segmentedControl = new TabsSegmentedControl(root);
    m_segmentedControl->setTabs(tabs, false);
    m_segmentedControl->setFixedHeight(44);
    layout->addWidget(m_segmentedControl);
    connect(m_segmentedControl, &TabsSegmentedControl::valueChanged, this,
            [this] { ZNTTabPager::selectPage(static_cast<std::size_t>(m_segmentedControl->selectedTabIndex())); });

    m_pageViewController->dataSource = this;
    m_pageViewController->delegate = this;
    addChild(m_pageViewController);
    layout->addWidget(m_pageViewController->view(), 1);
    // The tab and the page are set separately and must name the same index. The page is placed
    // without animation, as there is no earlier page to move from.
    m_segmentedControl->selectTab(static_cast<int>(m_initialPageIndex));
    m_pageViewController->setViewController(pageController(m_initialPageIndex), ZNTPageViewControllerNavigationDirection::forward,
                                            false);
}

void TombraSportsTabViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_visited) m_visited();
}

// A row's badge measured its font at each size it tried, each loaded on its first use: most of
// the first showing's drawing. The first two pages' views read no flag and follow a look switch
// by themselves: they are built here, each in its own step, and the first tap only places them.
// A grid's play page, opened from there, finds its faces loaded too.
std::vector<PreparedAhead::Step> TombraSportsTabViewController::stepsAhead() {
    // Each step holds its page weakly, so a step still waiting does not keep the page alive; if
    // the page is gone by then, the step does nothing.
    const auto loadView = [](const PageController& page) {
        return [weakPage = std::weak_ptr(page)] {
            if (const auto strong = weakPage.lock()) strong->loadViewIfNeeded();
        };
    };
    return {[] { TombraSportsTypePicto::prepareBadges(TombraSportsOpenGridsTableViewCell::kPictoSide); },
            [] { TombraSportsPlayGridFaces::prepare(); }, loadView(m_openGrids), loadView(m_gridResultsPage)};
}

void TombraSportsTabViewController::selectPage(PageIndex page) {
    if (!isViewLoaded()) {
        m_initialPageIndex = page;
        return;
    }
    const int index = static_cast<int>(page);
    // Asking for the page already selected ends here, so it does not run the transition again.
    if (!m_segmentedControl || m_segmentedControl->selectedTabIndex() == index) return;
    // Read before selectTab changes it, because the direction depends on it: from results (1) to
    // open grids (0) the move is reverse, from open grids (0) to the estimator (2) it is forward.
    const int previous = m_segmentedControl->selectedTabIndex();
    m_segmentedControl->selectTab(index);
    m_pageViewController->setViewController(pageController(page),
                                            index < previous ? ZNTPageViewControllerNavigationDirection::reverse
                                                             : ZNTPageViewControllerNavigationDirection::forward,
                                            true);
}

}  // namespace quorva
