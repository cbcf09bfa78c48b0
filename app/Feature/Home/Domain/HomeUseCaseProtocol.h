#pragma once

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"

#include <vector>

namespace quorva {

// The events of the home list, as its presenter holds them.
class HomeUseCaseProtocol {
public:
    virtual ~HomeUseCaseProtocol() = default;
    // In display order, with the cart's selections and the favourites on them; empty when the
    // offer cannot be read.
    virtual std::vector<EventDomainModel> getEventsForHome() = 0;
};

}  // namespace quorva
