#pragma once

#include <string>

namespace quorva {

// One page of the onboarding pager: its text key in table "Onboarding" and its picture.
enum class OnboardingPage { global, tombrasport, qrCode, livescorePac, livescoreLs, livescoreLsOnly };

std::string textKey(OnboardingPage page);
// The picture's name in the bundle; both live-score pages of the pool game share one.
std::string imageName(OnboardingPage page);

}  // namespace quorva
