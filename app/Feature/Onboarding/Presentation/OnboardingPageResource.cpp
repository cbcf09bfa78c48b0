/*
 * Joins a page's picture name to the app's bundle, and its text key to the string table, where the
 * lookup gets no fallback text.
 */
#include "app/Feature/Onboarding/Presentation/OnboardingPageResource.h"

#include "app/Utils/Resources/LocalizedStringLookup.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

OnboardingPageResource OnboardingPageResource::of(OnboardingPage page) {
    return {ImageResource{&R::hostingBundle(), imageName(page)}};
}

std::string onboardingText(OnboardingPage page) { return LocalizedStringLookup::string("Onboarding", textKey(page), std::nullopt); }

}  // namespace quorva
