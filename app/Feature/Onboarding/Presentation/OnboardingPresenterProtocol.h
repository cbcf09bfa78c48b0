#pragma once

#include "app/Feature/Onboarding/Presentation/OnboardingViewProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

class OnboardingPresenterProtocol {
public:
    virtual ~OnboardingPresenterProtocol() = default;
    virtual void setView(std::weak_ptr<OnboardingViewProtocol> view) = 0;
    // What the close button leads to: home, set by the app coordinator.
    virtual void setGoHome(std::function<void()> goHome) = 0;
    virtual void loadPages(bool isUpdated) = 0;
    virtual void didTouchClose() = 0;
};

}  // namespace quorva
