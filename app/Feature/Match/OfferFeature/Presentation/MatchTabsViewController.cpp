#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"

#include "app/Feature/Match/OfferFeature/Presentation/MatchNavigationHeader.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/BarButtonItem.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MatchTabsViewController::MatchTabsViewController(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                                                 std::optional<std::int64_t> selectedTabIndex)
    : m_eventId(eventId), m_selectedMarketId(selectedMarketId), m_selectedTabIndex(selectedTabIndex) {
    setHidesBottomBarWhenPushed(true);
}

MatchTabsViewController::~MatchTabsViewController() {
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
    m_tabRow = new QWidget(root);
    m_tabRow->setObjectName(QStringLiteral("vod.evidavozide.match.tabs"));
    m_tabRow->setFixedHeight(50);
    layout->addWidget(m_tabRow);
    m_pageArea = new QStackedWidget(root);
    m_pageArea->setObjectName(QStringLiteral("vod.evidavozide.match.pages"));
    layout->addWidget(m_pageArea, 1);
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
                                        int selectedTabIndex) {
    if (!m_pages.empty() || !m_marketsPageFactory) return;
    if (auto markets = m_marketsPageFactory(eventId, selectedMarketId)) m_pages.push_back(markets);
    for (const auto& page : m_pages) ViewControllerHelpers::addChild(*this, page, *m_pageArea);
    // The tab row shows only when there is a choice to make.
    m_tabRow->setVisible(m_pages.size() > 1);
    if (selectedTabIndex >= 0 && selectedTabIndex < static_cast<int>(m_pages.size())) {
        m_pageArea->setCurrentWidget(m_pages[static_cast<std::size_t>(selectedTabIndex)]->view());
    }
}

int MatchTabsViewController::selectedPageIndex() const {
    return m_pageArea ? m_pageArea->currentIndex() : -1;
}

}  // namespace quorva
