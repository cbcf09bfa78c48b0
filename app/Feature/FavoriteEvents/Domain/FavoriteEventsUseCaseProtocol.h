#pragma once

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Data/Source/Store/NotificationTokenProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventDomainModel.h"
#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"
#include "app/Feature/SplashScreen/Domain/FavoriteEventsUpdaterProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace quorva {

// The favourite events against the offer, for the list screens, the favourites screen and the
// offer refresh.
class FavoriteEventsUseCaseProtocol : public FavoriteEventsUpdaterProtocol {
public:
    virtual ~FavoriteEventsUseCaseProtocol() = default;

    // The stored favourites in store order.
    virtual std::vector<FavoriteEventDomainModel> readFavoriteEvents() = 0;
    // The ids of the stored favourites: what a list reads to star its event rows.
    virtual std::set<std::int64_t> favoriteEventIds() = 0;
    // The favourites' events still running in the offer with their markets (every market of
    // the selected type, or the first market), in the offer's order; empty on a failed read.
    virtual std::vector<EventDataModel> getFavoriteOfferEvents() = 0;
    // The number of favourites at once, then after each change; nullptr without store.
    virtual std::unique_ptr<NotificationTokenProtocol> observeFavoriteEventsCount(
        std::function<void(std::int64_t count)> changeHandler) = 0;
    // The market types among the markets of the running favourite events; empty on a failed read.
    virtual std::vector<MarketTypeDomainModel> getMarketTypesForFavoriteEvents() = 0;

    // What getFavoriteOfferEvents() reads, and whether the chosen market type is to be cleared
    // (the favourites span several sports, or none of their events has that type).
    struct OfferEvents {
        std::vector<EventDataModel> events;
        bool clearsMarketType = false;
    };
    // The two reads in two steps, for the offer's statements to run off the main queue: the
    // store and the chosen market type are read now, on the main queue; the read returned runs
    // the statements on any queue and writes nothing.
    virtual std::function<OfferEvents()> favoriteOfferEventsRead() = 0;
    virtual std::function<std::vector<MarketTypeDomainModel>()> marketTypesForFavoriteEventsRead() = 0;
};

}  // namespace quorva
