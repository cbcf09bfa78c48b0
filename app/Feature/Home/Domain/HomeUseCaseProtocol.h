#pragma once

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"

#include <functional>
#include <vector>

namespace quorva {

// The events of the home list, as its presenter holds them.
class HomeUseCaseProtocol {
public:
    virtual ~HomeUseCaseProtocol() = default;
    // In display order, with the cart's selections and the favourites on them; empty when the
    // offer cannot be read.
    virtual std::vector<EventDomainModel> getEventsForHome() = 0;
    // The same in two steps: the cart and the favourites are read in the call, on the main
    // queue; the returned read does the offer's part and may run on any thread.
    virtual std::function<std::vector<EventDomainModel>()> homeEventsRead() = 0;
};

}  // namespace quorva
