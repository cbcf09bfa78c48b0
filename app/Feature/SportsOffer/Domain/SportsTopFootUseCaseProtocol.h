#pragma once

#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"

#include <optional>

namespace quorva {

// The top-football entry of the sports list: the configured group of competitions, shown as
// one competition of sport 100 when enough of them are on offer.
class SportsTopFootUseCaseProtocol {
public:
    virtual ~SportsTopFootUseCaseProtocol() = default;
    // None when it must not be shown or cannot be built.
    virtual std::optional<CompetDomainModel> getTopFootCompet() = 0;
    // At least two configured competitions have events.
    virtual bool shouldShowTopFootCompetitions() = 0;
};

}  // namespace quorva
