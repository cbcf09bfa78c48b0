#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/GoToMatchCoordinatorProtocol.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsCoordinatorDestination.h"

namespace quorva {

// The open bets' navigation, held weakly by its presenters; its match opening answers whether
// a screen was pushed.
class OpenBetsCoordinatorProtocol : public GoToMatchCoordinatorProtocol {
public:
    virtual void navigate(const OpenBetsCoordinatorDestination& destination) = 0;
    // The competitions filter screen on `filters` (the competitions button).
    virtual void presentFilters(const SportsCompetitionsFilters& filters) = 0;
};

}  // namespace quorva
