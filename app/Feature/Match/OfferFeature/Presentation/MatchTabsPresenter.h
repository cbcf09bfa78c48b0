#pragma once

#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewProtocol.h"

#include <memory>

namespace quorva {

// The match tab screen: the event header, the favourite star and which tab shows first.
class MatchTabsPresenter {
public:
    MatchTabsPresenter(std::shared_ptr<MatchUseCaseProtocol> matchUseCase,
                       std::shared_ptr<FavoriteEventsTogglerUseCaseProtocol> favoriteEventsTogglerUseCase,
                       std::shared_ptr<FavoriteEventsTrackingUseCaseProtocol> favoriteEventsTrackingUseCase)
        : m_matchUseCase(std::move(matchUseCase)),
          m_favoriteEventsTogglerUseCase(std::move(favoriteEventsTogglerUseCase)),
          m_favoriteEventsTrackingUseCase(std::move(favoriteEventsTrackingUseCase)) {}

    const std::shared_ptr<MatchUseCaseProtocol>& matchUseCase() const { return m_matchUseCase; }

    void setView(MatchTabsViewProtocol* view) { m_view = view; }
    MatchTabsViewProtocol* view() const { return m_view; }

    // The markets tab is the only page today, so an index beyond it shows the markets.
    void viewDidLoad(std::int64_t eventId, std::optional<std::int64_t> marketId, std::optional<std::int64_t> tabIndex);
    void loadEventHeader(std::int64_t eventId);
    void updateFavorite(bool isFavorite, const EventInformationsModel& event);

    static constexpr int tabCount = 1;

private:
    std::shared_ptr<MatchUseCaseProtocol> m_matchUseCase;
    std::shared_ptr<FavoriteEventsTogglerUseCaseProtocol> m_favoriteEventsTogglerUseCase;
    std::shared_ptr<FavoriteEventsTrackingUseCaseProtocol> m_favoriteEventsTrackingUseCase;
    MatchTabsViewProtocol* m_view = nullptr;
};

}  // namespace quorva
