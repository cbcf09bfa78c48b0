#pragma once

#include "app/Feature/Onboarding/Domain/OnboardingPage.h"

#include <vector>

namespace quorva {

class OnboardingViewProtocol {
public:
    virtual ~OnboardingViewProtocol() = default;
    // The pages of this display: they replace those of an earlier one.
    virtual void display(const std::vector<OnboardingPage>& pages) = 0;
};

}  // namespace quorva
