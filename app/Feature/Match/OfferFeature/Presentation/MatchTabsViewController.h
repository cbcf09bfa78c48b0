#pragma once

#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenterProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewProtocol.h"
#include "app/Feature/StatsWidget/Presentation/BaseMatchStatsTabsViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QToolButton>

#include <cstdint>
#include <memory>
#include <optional>

namespace quorva {

// The match screen of one event: its header and favourite star in the navigation bar, a tab
// row over the pages (hidden while there is one page): the markets tab first, then the forum
// and the statistics pages.
class MatchTabsViewController : public BaseMatchStatsTabsViewController, public MatchTabsViewProtocol {
    Q_OBJECT
public:
    MatchTabsViewController(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                            std::optional<std::int64_t> selectedTabIndex);
    ~MatchTabsViewController() override;

    void setPresenter(std::shared_ptr<MatchTabsPresenterProtocol> presenter) { m_presenter = std::move(presenter); }
    const std::shared_ptr<MatchTabsPresenterProtocol>& presenter() const { return m_presenter; }

    std::int64_t eventId() const { return m_eventId; }
    bool isFavorite() const { return m_isFavorite; }
    QToolButton* favoriteButton() const { return m_favoriteButton; }

    // MatchTabsViewProtocol
    void setNavigationHeader(const MatchHeaderUIModel& header) override;
    void setFavoriteState(bool isFavorite) override;
    void setEventInformationsModel(const EventInformationsModel& event) override { m_eventInformationsModel = event; }
    void hideTabRow() override { BaseMatchStatsTabsViewController::hideTabRow(); }

protected:
    void viewDidLoad() override;
    void didMove(platform::ui::ViewController* parent) override;

private:
    void onTouchUpInsideFavoriteEvents();

    std::shared_ptr<MatchTabsPresenterProtocol> m_presenter;
    const std::int64_t m_eventId;
    const std::optional<std::int64_t> m_selectedMarketId;
    const std::optional<std::int64_t> m_selectedTabIndex;
    std::optional<EventInformationsModel> m_eventInformationsModel;
    bool m_isFavorite = false;
    QPointer<QToolButton> m_favoriteButton;
};

}  // namespace quorva
