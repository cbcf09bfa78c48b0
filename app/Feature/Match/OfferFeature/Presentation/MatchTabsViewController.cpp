/*
 * Puts a favourite button in the navigation bar and links the match tab screen to its presenter.
 * Once the view has loaded, the controller registers as the presenter's view and asks it to load;
 * the presenter answers through the setters for header, favourite state and event. A tap on the
 * button goes back to the presenter with the opposite state and the stored event.
 */
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/BarButtonItem.h"

#include <QtWidgets/QToolButton>

namespace quorva {

MatchTabsViewController::MatchTabsViewController(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                                                 std::optional<std::int64_t> selectedTabIndex)
    : BaseMatchStatsTabsViewController("vod.evidavozide.match"),
      m_eventId(eventId),
      m_selectedMarketId(selectedMarketId),
      m_selectedTabIndex(selectedTabIndex) {}

MatchTabsViewController::~MatchTabsViewController() {
    // The comparison with this leaves the registration alone when another view has taken over the
    // presenter.
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void MatchTabsViewController::viewDidLoad() {
    BaseMatchStatsTabsViewController::viewDidLoad();
    m_favoriteButton = new QToolButton;
    m_favoriteButton->setObjectName(QStringLiteral("vod.evidavozide.match.header.favoritebutton"));
    m_favoriteButton->setAutoRaise(true);
    m_favoriteButton->setIconSize(QSize(24, 24));
    connect(m_favoriteButton, &QToolButton::clicked, this, [this] { onTouchUpInsideFavoriteEvents(); });
    navigationItem().setRightBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(m_favoriteButton.data()));
    // setFavoriteState may have run before the button existed, so the stored state is applied now.
    setFavoriteState(m_isFavorite);

    if (m_presenter) {
        // The view is set first, so that the presenter has somewhere to send its results during
        // viewDidLoad.
        m_presenter->setView(this);
        m_presenter->viewDidLoad(m_eventId, m_selectedMarketId, m_selectedTabIndex);
    }
}

void MatchTabsViewController::didMove(platform::ui::ViewController* parent) {
    BaseMatchStatsTabsViewController::didMove(parent);
    if (!m_presenter) return;
    if (parent && !m_presenter->view()) m_presenter->setView(this);
    if (!parent && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void MatchTabsViewController::setNavigationHeader(const MatchHeaderUIModel& header) {
    showNavigationHeader(header.market, header.competition, header.flag);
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
    // Taps do nothing until setEventInformationsModel has supplied the event.
    if (!m_eventInformationsModel || !m_presenter) return;
    // The star is not switched here; it changes when setFavoriteState is called.
    m_presenter->updateFavorite(!m_isFavorite, *m_eventInformationsModel);
}

}  // namespace quorva
