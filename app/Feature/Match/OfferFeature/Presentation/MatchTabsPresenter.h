/*
 * Holds what the match tab screen needs: the use cases given at construction, a shared inner
 * coordinator and a plain pointer to the view. The view and the coordinator are set after
 * construction and are null until then. MatchTabsViewController attaches itself with setView just
 * before it calls viewDidLoad, and later sends favourite changes to updateFavorite.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenterProtocol.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The match tab screen: the event header, the favourite star, and which tabs its inner
// coordinator builds.
class MatchTabsPresenter final : public MatchTabsPresenterProtocol {
public:
    // The last two use cases may be left out and are then null, so code that uses
    // m_statsWidgetUseCase or m_configurationUseCase has to allow for that. The pointers are taken
    // by value and moved into the members, which avoids an extra change of the reference count.
    MatchTabsPresenter(std::shared_ptr<MatchUseCaseProtocol> matchUseCase,
                       std::shared_ptr<FavoriteEventsTogglerUseCaseProtocol> favoriteEventsTogglerUseCase,
                       std::shared_ptr<FavoriteEventsTrackingUseCaseProtocol> favoriteEventsTrackingUseCase,
                       std::shared_ptr<StatsWidgetUseCaseProtocol> statsWidgetUseCase = nullptr,
                       std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase = nullptr)
        : m_matchUseCase(std::move(matchUseCase)),
          m_favoriteEventsTogglerUseCase(std::move(favoriteEventsTogglerUseCase)),
          m_favoriteEventsTrackingUseCase(std::move(favoriteEventsTrackingUseCase)),
          m_statsWidgetUseCase(std::move(statsWidgetUseCase)),
          m_configurationUseCase(std::move(configurationUseCase)) {}

    const std::shared_ptr<MatchUseCaseProtocol>& matchUseCase() const override { return m_matchUseCase; }

    void setView(MatchTabsViewProtocol* view) override { m_view = view; }
    MatchTabsViewProtocol* view() const override { return m_view; }
    void setInnerCoordinator(std::shared_ptr<MatchTabsInnerCoordinatorProtocol> innerCoordinator) override {
        m_innerCoordinator = std::move(innerCoordinator);
    }

    // The header, then the tabs: markets, the forum when it is switched on, the event's
    // statistics widgets. With neither forum nor widget the tab row hides over the markets alone.
    void viewDidLoad(std::int64_t eventId, std::optional<std::int64_t> marketId,
                     std::optional<std::int64_t> tabIndex) override;
    void loadEventHeader(std::int64_t eventId) override;
    void updateFavorite(bool isFavorite, const EventInformationsModel& event) override;

private:
    std::shared_ptr<MatchUseCaseProtocol> m_matchUseCase;
    std::shared_ptr<FavoriteEventsTogglerUseCaseProtocol> m_favoriteEventsTogglerUseCase;
    std::shared_ptr<FavoriteEventsTrackingUseCaseProtocol> m_favoriteEventsTrackingUseCase;
    std::shared_ptr<StatsWidgetUseCaseProtocol> m_statsWidgetUseCase;
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    // Null until setInnerCoordinator is called; the presenter then shares ownership of it.
    std::shared_ptr<MatchTabsInnerCoordinatorProtocol> m_innerCoordinator;
    // Not owned. MatchTabsViewController clears it on leaving its parent and in its destructor, so
    // test it for null before use.
    MatchTabsViewProtocol* m_view = nullptr;
};

}  // namespace quorva
