#pragma once

#include "app/Utils/Navigation/Destinations/DematCoordinatorDestination.h"

namespace quorva {

// The bet-slip area's coordinator, as the app coordinator and the area's screens drive it.
class DematCoordinatorProtocol {
public:
    virtual ~DematCoordinatorProtocol() = default;
    virtual void navigate(const DematCoordinatorDestination& destination) = 0;
    // Dismisses what the area presents and pops it to its root.
    virtual void popToRoot() = 0;
    // The app's home and boosted-odds screens, from the empty cart sections.
    virtual void goToHome() {}
    virtual void goToBoostedOdds() {}
    // The area's close button: the app coordinator closes the area.
    virtual void close() {}
};

}  // namespace quorva
