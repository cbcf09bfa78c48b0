#pragma once

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataModel.h"
#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"

#include <cstdint>
#include <set>

namespace quorva {

// From the offer database's records to the screens': layout template per market, selection
// from the cart, favourite flag from the stored favourites.
class OddsBettingOfferDomainMapping {
public:
    // `cart` may be null (no cart stored).
    static EventDomainModel map(const EventDataModel& event, const CartDataModel* cart,
                                const std::set<std::int64_t>& favoriteEventIds);
    // The same, taking the record's texts rather than copying them.
    static EventDomainModel map(EventDataModel&& event, const CartDataModel* cart,
                                const std::set<std::int64_t>& favoriteEventIds);
    // The template a market is laid out with, given its code and its number of outcomes.
    static EventTemplate layoutTemplate(std::int64_t templateId, std::size_t outcomeCount);
};

}  // namespace quorva
