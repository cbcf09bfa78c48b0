#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"

#include "app/Feature/Match/OfferFeature/Presentation/MatchNavigationHeader.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabTitle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/BarButtonItem.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

DetailsLiveTabsViewController::DetailsLiveTabsViewController(std::int64_t eventId,
                                                             std::optional<std::int64_t> selectedTabIndex,
                                                             std::shared_ptr<DetailsLiveTabsPresenter> presenter,
                                                             PageFactories factories)
    : m_eventId(eventId),
      m_selectedTabIndex(selectedTabIndex),
      m_presenter(std::move(presenter)),
      m_factories(std::move(factories)),
      m_pageViewController(std::make_shared<ZNTPageViewController>()) {
    setHidesBottomBarWhenPushed(true);
}

DetailsLiveTabsViewController::~DetailsLiveTabsViewController() {
    m_pageViewController->dataSource = nullptr;
    m_pageViewController->delegate = nullptr;
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void DetailsLiveTabsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.detailsLive"));
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor()));
    root->setPalette(palette);
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    m_segmentedControl = new TabsSegmentedControl(root);
    m_segmentedControl->setObjectName(QStringLiteral("vod.evidavozide.detailsLive.tabs"));
    m_segmentedControl->setFixedHeight(50);
    m_segmentedControl->hide();
    layout->addWidget(m_segmentedControl);
    connect(m_segmentedControl, &TabsSegmentedControl::valueChanged, this,
            [this] { ZNTTabPager::selectPage(static_cast<std::size_t>(m_segmentedControl->selectedTabIndex())); });
    m_pageViewController->dataSource = this;
    m_pageViewController->delegate = this;
    addChild(m_pageViewController);
    layout->addWidget(m_pageViewController->view(), 1);

    m_bellButton = new QToolButton;
    m_bellButton->setAutoRaise(true);
    m_bellButton->setIconSize(QSize(24, 24));
    connect(m_bellButton, &QToolButton::clicked, this, [this] { onTouchUpInsideBellIcon(); });
    navigationItem().setRightBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(m_bellButton.data()));
    // On until the first reading says otherwise.
    setBellState(true);

    if (m_presenter) {
        m_presenter->setView(this);
        m_presenter->viewDidLoad(m_eventId, m_selectedTabIndex);
    }
}

void DetailsLiveTabsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_presenter) m_presenter->setView(this);
}

void DetailsLiveTabsViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void DetailsLiveTabsViewController::onTouchUpInsideBellIcon() {
    if (m_presenter) m_presenter->didTapBell(m_eventId);
}

void DetailsLiveTabsViewController::setupTabs(std::int64_t eventId, bool hasLiveTracking, bool hasForumTab,
                                              const std::vector<WidgetParams>& widgets,
                                              std::optional<std::int64_t> selectedTabIndex) {
    if (!m_pages.empty()) return;
    std::vector<TabUIModel> titles;
    const auto add = [&](std::shared_ptr<platform::ui::ViewController> page, TabUIModel title) {
        if (!page) return;
        m_pages.push_back(std::move(page));
        titles.push_back(std::move(title));
    };
    if (hasLiveTracking && m_factories.liveTracking) {
        add(m_factories.liveTracking(eventId), {R::string::detailsLive::tabLiveTracking(),
                                                ResourceLookup::image(R::image::liveTracking(), QSize(20, 20)),
                                                "vod.evidavozide.detailsLive.tab.tracking"});
    }
    if (hasForumTab && m_factories.forum) {
        add(m_factories.forum(eventId), {R::string::match::tabForum(),
                                         ResourceLookup::image(R::image::matchForum(), QSize(20, 20)),
                                         "vod.evidavozide.match.tab.forum"});
    }
    if (m_factories.stats) {
        for (const auto& widget : widgets) add(m_factories.stats(widget), statsWidgetTabTitle(widget));
    }
    if (m_pages.empty()) return;
    m_segmentedControl->setTabs(titles, true);
    m_segmentedControl->setVisible(true);
    const auto index = selectedTabIndex && *selectedTabIndex >= 0 && *selectedTabIndex < static_cast<std::int64_t>(m_pages.size())
                           ? static_cast<std::size_t>(*selectedTabIndex)
                           : std::size_t{0};
    m_segmentedControl->selectTab(static_cast<int>(index));
    m_pageViewController->setViewController(m_pages[index], ZNTPageViewControllerNavigationDirection::forward, false);
}

void DetailsLiveTabsViewController::hideTabRow() {
    if (m_segmentedControl) m_segmentedControl->hide();
}

QWidget* DetailsLiveTabsViewController::tabRow() const { return m_segmentedControl; }

int DetailsLiveTabsViewController::selectedPageIndex() const {
    const auto& selected = m_pageViewController->selectedViewController();
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] == selected) return static_cast<int>(i);
    }
    return -1;
}

void DetailsLiveTabsViewController::setNavigationHeader(const std::string& event, const std::string& competition,
                                                        const std::string& flag) {
    auto* title = new MatchNavigationHeader;
    title->configure(event, competition, flag);
    navigationItem().setTitleView(title);
}

void DetailsLiveTabsViewController::setBellState(bool isOn) {
    m_isBellOn = isOn;
    if (!m_bellButton) return;
    if (const auto icon = ResourceLookup::image(isOn ? R::image::bellOn() : R::image::bellOff(), QSize(24, 24))) {
        m_bellButton->setIcon(QIcon(QPixmap::fromImage(*icon)));
    }
    m_bellButton->setObjectName(isOn ? QStringLiteral("vod.evidavozide.detailsLive.bell.on")
                                     : QStringLiteral("vod.evidavozide.detailsLive.bell.off"));
}

void DetailsLiveTabsViewController::showAlert(Alert alert, std::optional<std::int64_t> sportId) {
    const auto text = [](std::string value) { return QString::fromStdString(value); };
    const auto message = alert == Alert::settings ? R::string::detailsLive::alertMessageSettings()
                                                  : R::string::detailsLive::alertMessageSports();
    const auto sport = alert == Alert::settings ? std::nullopt : sportId;
    showErrorAlert(*this, text(R::string::detailsLive::alertTitle()), text(message),
                   text(R::string::detailsLive::alertButtonGo()),
                   [open = m_factories.openNotificationSettings, sport] {
                       if (open) open(sport);
                   },
                   text(R::string::detailsLive::alertButtonClose()), {}, true);
}

}  // namespace quorva
