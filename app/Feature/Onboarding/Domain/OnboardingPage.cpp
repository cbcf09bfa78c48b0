/*
 * Maps each onboarding page to its text key and its picture name, with one switch for each.
 */
#include "app/Feature/Onboarding/Domain/OnboardingPage.h"

namespace quorva {

std::string textKey(OnboardingPage page) {
    switch (page) {
    case OnboardingPage::global: return "global.text";
    case OnboardingPage::tombrasport: return "tombrasport.text";
    case OnboardingPage::qrCode: return "qrcode.text";
    case OnboardingPage::livescorePac: return "livescore.pac.text";
    case OnboardingPage::livescoreLs: return "livescore.ls.text";
    case OnboardingPage::livescoreLsOnly: return "livescore.lsonly.text";
    }
    // Reached only by a value that is none of the enumerators. With no default case, compilers can
    // warn when a new page is left out of the switch.
    return {};
}

std::string imageName(OnboardingPage page) {
    switch (page) {
    case OnboardingPage::global: return "Onboarding/home";
    case OnboardingPage::tombrasport: return "Onboarding/tombrasport";
    case OnboardingPage::qrCode: return "Onboarding/qrcode";
    case OnboardingPage::livescorePac: return "Onboarding/livescorepac";
    case OnboardingPage::livescoreLs:
    case OnboardingPage::livescoreLsOnly: return "Onboarding/livescorels";
    }
    return {};
}

}  // namespace quorva
