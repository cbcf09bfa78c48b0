#pragma once

#include "app/Feature/Onboarding/Domain/OnboardingPage.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <string>
#include <variant>

namespace quorva {

// A vector animation in its light and dark variants.
struct OnboardingAnimation {
    std::string light;
    std::string dark;
    bool operator==(const OnboardingAnimation&) const = default;
};

// What a page shows above its text: a picture of the bundle or an animation.
struct OnboardingPageResource {
    std::variant<ImageResource, OnboardingAnimation> value;
    friend bool operator==(const OnboardingPageResource& a, const OnboardingPageResource& b) { return a.value == b.value; }

    // Every page shows a picture of the app's bundle.
    static OnboardingPageResource of(OnboardingPage page);
};

// The page's text, of table "Onboarding".
std::string onboardingText(OnboardingPage page);

}  // namespace quorva
