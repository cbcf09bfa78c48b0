#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"

#include "app/Feature/Match/OfferFeature/Presentation/MatchNavigationHeader.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabTitle.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/BarButtonItem.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MatchTabsViewController::MatchTabsViewController(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                                                 std::optional<std::int64_t> selectedTabIndex)
    : m_eventId(eventId),
      m_selectedMarketId(selectedMarketId),
      m_selectedTabIndex(selectedTabIndex),
      m_pageViewController(std::make_shared<ZNTPageViewController>()) {
    setHidesBottomBarWhenPushed(true);
}

MatchTabsViewController::~MatchTabsViewController() {
    m_pageViewController->dataSource = nullptr;
    m_pageViewController->delegate = nullptr;
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void MatchTabsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.match"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    m_segmentedControl = new TabsSegmentedControl(root);
    m_segmentedControl->setObjectName(QStringLiteral("vod.evidavozide.match.tabs"));
    m_segmentedControl->setFixedHeight(50);
    m_segmentedControl->hide();
    layout->addWidget(m_segmentedControl);
    connect(m_segmentedControl, &TabsSegmentedControl::valueChanged, this,
            [this] { ZNTTabPager::selectPage(static_cast<std::size_t>(m_segmentedControl->selectedTabIndex())); });
    m_pageViewController->dataSource = this;
    m_pageViewController->delegate = this;
    addChild(m_pageViewController);
    m_pageViewController->view()->setObjectName(QStringLiteral("vod.evidavozide.match.pages"));
    layout->addWidget(m_pageViewController->view(), 1);
    applyBackground();

    m_favoriteButton = new QToolButton;
    m_favoriteButton->setObjectName(QStringLiteral("vod.evidavozide.match.header.favoritebutton"));
    m_favoriteButton->setAutoRaise(true);
    m_favoriteButton->setIconSize(QSize(24, 24));
    connect(m_favoriteButton, &QToolButton::clicked, this, [this] { onTouchUpInsideFavoriteEvents(); });
    navigationItem().setRightBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(m_favoriteButton.data()));
    setFavoriteState(m_isFavorite);

    if (m_presenter) {
        m_presenter->setView(this);
        m_presenter->viewDidLoad(m_eventId, m_selectedMarketId, m_selectedTabIndex);
    }
}

void MatchTabsViewController::applyBackground() {
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor()));
    view()->setPalette(palette);
    view()->setAutoFillBackground(true);
}

void MatchTabsViewController::didMove(platform::ui::ViewController* parent) {
    ViewController::didMove(parent);
    if (!parent) {
        // Off the stack: the statistics pages take no more messages and stop loading.
        for (const auto& page : m_pages) {
            if (auto* stats = dynamic_cast<StatsWidgetViewController*>(page.get())) stats->detachFromPage();
        }
    }
    if (!m_presenter) return;
    if (parent && !m_presenter->view()) m_presenter->setView(this);
    if (!parent && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void MatchTabsViewController::setNavigationHeader(const MatchHeaderUIModel& header) {
    auto* title = new MatchNavigationHeader;
    title->configure(header.market, header.competition, header.flag);
    navigationItem().setTitleView(title);
}

void MatchTabsViewController::setFavoriteState(bool isFavorite) {
    m_isFavorite = isFavorite;
    if (!m_favoriteButton) return;
    const auto& image = isFavorite ? R::image::favoriteButtonMatchFull() : R::image::favoriteButtonMatchEmpty();
    if (const auto icon = ResourceLookup::image(image, QSize(24, 24))) {
        m_favoriteButton->setIcon(QIcon(QPixmap::fromImage(*icon)));
    }
    m_favoriteButton->setProperty("isFavorite", isFavorite);
}

void MatchTabsViewController::onTouchUpInsideFavoriteEvents() {
    if (!m_eventInformationsModel || !m_presenter) return;
    m_presenter->updateFavorite(!m_isFavorite, *m_eventInformationsModel);
}

void MatchTabsViewController::setupTabs(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                                        const std::vector<WidgetParams>& widgets, bool hasForumTab,
                                        int selectedTabIndex) {
    if (!m_pages.empty() || !m_marketsPageFactory) return;
    const auto icon = [](const ImageResource& image) -> std::optional<QImage> {
        return ResourceLookup::image(image, QSize(20, 20));
    };
    std::vector<TabUIModel> titles;
    if (auto markets = m_marketsPageFactory(eventId, selectedMarketId)) {
        m_pages.push_back(markets);
        titles.push_back({R::string::match::tabOffer(), icon(R::image::matchParis()), "vod.evidavozide.match.tab.offer"});
    }
    if (hasForumTab && m_forumPageFactory) {
        if (auto forum = m_forumPageFactory(eventId)) {
            m_pages.push_back(forum);
            titles.push_back({R::string::match::tabForum(), icon(R::image::matchForum()), "vod.evidavozide.match.tab.forum"});
        }
    }
    if (m_statsPageFactory) {
        for (const auto& widget : widgets) {
            auto page = m_statsPageFactory(widget);
            if (!page) continue;
            m_pages.push_back(page);
            titles.push_back(statsWidgetTabTitle(widget));
        }
    }
    if (m_pages.empty()) return;
    // The tab row shows only when there is a choice to make.
    m_segmentedControl->setTabs(titles, true);
    m_segmentedControl->setVisible(m_pages.size() > 1);
    const auto index = selectedTabIndex >= 0 && selectedTabIndex < static_cast<int>(m_pages.size())
                           ? static_cast<std::size_t>(selectedTabIndex)
                           : std::size_t{0};
    m_segmentedControl->selectTab(static_cast<int>(index));
    m_pageViewController->setViewController(m_pages[index], ZNTPageViewControllerNavigationDirection::forward, false);
}

QWidget* MatchTabsViewController::tabRow() const { return m_segmentedControl; }

int MatchTabsViewController::selectedPageIndex() const {
    const auto& selected = m_pageViewController->selectedViewController();
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] == selected) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace quorva
