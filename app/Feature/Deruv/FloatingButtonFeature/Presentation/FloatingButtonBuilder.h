#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingUseCase.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCaseProtocol.h"

#include <memory>

namespace quorva {

class DesktopNavigation;

// Puts the floating cart button above the tab bar: a host made with each tab bar, its
// presenter leading to the app coordinator.
class FloatingButtonBuilder {
public:
    struct Dependencies {
        std::shared_ptr<FloatingButtonUseCaseProtocol> floatingButtonUseCase;
        std::shared_ptr<FloatingButtonTrackingUseCase> trackingUseCase;
    };

    static void install(DesktopNavigation& navigation, Dependencies dependencies);
};

}  // namespace quorva
