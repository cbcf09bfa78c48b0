#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinatorDestination.h"

namespace quorva {

// The bet-slip area's coordinator, as the app coordinator drives it.
class DematCoordinatorProtocol {
public:
    virtual ~DematCoordinatorProtocol() = default;
    virtual void navigate(const DematCoordinatorDestination& destination) = 0;
    // Dismisses what the area presents and pops it to its root.
    virtual void popToRoot() = 0;
};

}  // namespace quorva
