/*
 * Runs a tab screen in which a row of tabs and a paged area show the same list of pages.
 * viewDidLoad builds both parts empty, and a later setTabs or setPages call fills them once. From
 * then on a change of tab goes through the pager to select the page. When the screen leaves its
 * parent, its statistics pages are detached.
 */
#include "app/Feature/StatsWidget/Presentation/BaseMatchStatsTabsViewController.h"

#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabTitle.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/MatchNavigationHeader.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

BaseMatchStatsTabsViewController::BaseMatchStatsTabsViewController(std::string identifier)
    : m_identifier(std::move(identifier)), m_pageViewController(std::make_shared<ZNTPageViewController>()) {
    setHidesBottomBarWhenPushed(true);
}

// The pager is held by a shared pointer and may outlive this screen, so its links back to the
// screen are cleared here.
BaseMatchStatsTabsViewController::~BaseMatchStatsTabsViewController() {
    m_pageViewController->dataSource = nullptr;
    m_pageViewController->delegate = nullptr;
}

// Must run before setPages, which uses the tab row created here without a null check.
void BaseMatchStatsTabsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    QWidget* root = view();
    root->setObjectName(QString::fromStdString(m_identifier));
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor()));
    root->setPalette(palette);
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    m_segmentedControl = new TabsSegmentedControl(root);
    m_segmentedControl->setObjectName(QString::fromStdString(m_identifier + ".tabs"));
    m_segmentedControl->setFixedHeight(50);
    // Stays hidden until setPages knows how many pages there are.
    m_segmentedControl->hide();
    layout->addWidget(m_segmentedControl);
    connect(m_segmentedControl, &TabsSegmentedControl::valueChanged, this,
            [this] { ZNTTabPager::selectPage(static_cast<std::size_t>(m_segmentedControl->selectedTabIndex())); });
    m_pageViewController->dataSource = this;
    m_pageViewController->delegate = this;
    addChild(m_pageViewController);
    // The screen's background, in either appearance, under pages that have not drawn yet.
    m_pageViewController->letBackgroundThrough();
    m_pageViewController->view()->setObjectName(QString::fromStdString(m_identifier + ".pages"));
    // The stretch factor gives the pages all the height left under the fixed 50-pixel tab row.
    layout->addWidget(m_pageViewController->view(), 1);
}

void BaseMatchStatsTabsViewController::didMove(platform::ui::ViewController* parent) {
    ViewController::didMove(parent);
    // Only a null parent, meaning removal, goes further; being added to a parent needs no work
    // here.
    if (parent) return;
    // Off the stack: the statistics pages take no more messages and stop loading.
    for (const auto& page : m_pages) {
        // The cast skips pages of other kinds, which can sit in the same list.
        if (auto* stats = dynamic_cast<StatsWidgetViewController*>(page.get())) stats->detachFromPage();
    }
}

void BaseMatchStatsTabsViewController::showNavigationHeader(const std::string& event, const std::string& competition,
                                                            const std::string& flag) {
    auto* title = new MatchNavigationHeader;
    title->configure(event, competition, flag);
    navigationItem().setTitleView(title);
}

// Adds to the end of the given list, so tabs already in it stay in front. Without a factory
// nothing is added, and a widget for which the factory returns null gets no tab.
void BaseMatchStatsTabsViewController::appendStatsTabs(std::vector<Tab>& tabs,
                                                       const std::vector<WidgetParams>& widgets) const {
    if (!m_statsPageFactory) return;
    for (const auto& widget : widgets) {
        if (auto page = m_statsPageFactory(widget)) tabs.push_back({std::move(page), statsWidgetTabTitle(widget)});
    }
}

// Splits the tabs into two lists in which the same index belongs to the same tab, as setPages
// expects.
void BaseMatchStatsTabsViewController::setTabs(std::vector<Tab> tabs, std::optional<std::int64_t> selectedIndex,
                                               bool showsRowForOnePage) {
    std::vector<PageController> pages;
    std::vector<TabUIModel> titles;
    for (auto& tab : tabs) {
        pages.push_back(std::move(tab.page));
        titles.push_back(std::move(tab.title));
    }
    setPages(std::move(pages), std::move(titles), selectedIndex, showsRowForOnePage);
}

void BaseMatchStatsTabsViewController::setPages(std::vector<PageController> pages, std::vector<TabUIModel> titles,
                                                std::optional<std::int64_t> selectedIndex, bool showsRowForOnePage) {
    // Only the first call with pages takes effect. An empty call changes nothing, so the real
    // pages can still be set later.
    if (!m_pages.empty() || pages.empty()) return;
    // Stored before the tab row and pager are updated, because pages() hands out this list.
    m_pages = std::move(pages);
    m_segmentedControl->setTabs(titles, true);
    m_segmentedControl->setVisible(showsRowForOnePage || m_pages.size() > 1);
    // The comparison is signed so that a negative index is caught before the cast. With three
    // pages, 2 selects the last one, while 3, -1 or no index selects the first.
    const auto index = selectedIndex && *selectedIndex >= 0 && *selectedIndex < static_cast<std::int64_t>(m_pages.size())
                           ? static_cast<std::size_t>(*selectedIndex)
                           : std::size_t{0};
    m_segmentedControl->selectTab(static_cast<int>(index));
    m_pageViewController->setViewController(m_pages[index], ZNTPageViewControllerNavigationDirection::forward, false);
}

void BaseMatchStatsTabsViewController::hideTabRow() {
    // The tab row does not exist before viewDidLoad, so an early call does nothing.
    if (m_segmentedControl) m_segmentedControl->hide();
}

// Null until viewDidLoad has run.
QWidget* BaseMatchStatsTabsViewController::tabRow() const { return m_segmentedControl; }

// Finds the shown page by comparing pointers, and gives -1 when it is not in the list, as before
// setPages.
int BaseMatchStatsTabsViewController::selectedPageIndex() const {
    const auto& selected = m_pageViewController->selectedViewController();
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] == selected) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace quorva
