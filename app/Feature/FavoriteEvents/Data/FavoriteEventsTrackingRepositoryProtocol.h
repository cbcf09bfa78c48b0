#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// The page a favourite switch was changed on.
enum class FavoriteEventsTrackingPage { home, openBets, sport, competition, match, favorites };
// The page the market-type list was opened from.
enum class MarketTypeFilterTrackingPage { sport, competition, favorites };

std::string trackingText(FavoriteEventsTrackingPage page);
std::string trackingText(MarketTypeFilterTrackingPage page);

// The web-analytics hits of the favourite events.
class FavoriteEventsTrackingRepositoryProtocol {
public:
    virtual ~FavoriteEventsTrackingRepositoryProtocol() = default;
    virtual void trackFavoriteEventsPage(std::int64_t count) = 0;
    virtual void trackFavoriteEvent(const EventInformationsModel& event, FavoriteEventsTrackingPage page, bool isAdded) = 0;
    virtual void trackRemoveFromFavoritesPage(const EventInformationsModel& event, bool isDeleteAll) = 0;
    virtual void trackDeleteAllClick() = 0;
    virtual void trackDeleteAllConfirmationPage() = 0;
    virtual void trackDeleteAllConfirmationClick(const std::string& buttonTitle) = 0;
    virtual void trackMarketTypeFilterOpening(MarketTypeFilterTrackingPage page) = 0;
    // No title: the all entry.
    virtual void trackMarketFilter(const std::optional<std::string>& title, bool isPopIn) = 0;
};

}  // namespace quorva
