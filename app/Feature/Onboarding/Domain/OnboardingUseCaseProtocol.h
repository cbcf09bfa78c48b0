#pragma once

#include "app/Feature/Onboarding/Domain/OnboardingPage.h"

#include <vector>

namespace quorva {

class OnboardingUseCaseProtocol {
public:
    virtual ~OnboardingUseCaseProtocol() = default;
    // The live-score pages, shown alone after an update; empty when live scores are off.
    virtual std::vector<OnboardingPage> getLivescorePages() const = 0;
    // The pages of a first launch, before the live-score pages.
    virtual std::vector<OnboardingPage> firstLaunchPages() const {
        return {OnboardingPage::global, OnboardingPage::tombrasport, OnboardingPage::qrCode};
    }
};

}  // namespace quorva
