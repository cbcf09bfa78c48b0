#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsInitializerUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/DarkModeUseCaseProtocol.h"
#include "app/Feature/Onboarding/Domain/OnboardingUseCaseProtocol.h"

#include <string>
#include <vector>

namespace quorva {

// The least the running app needs of features not built yet: no onboarding pages, the
// system's appearance, no live-score set-up.
// Each feature's module replaces its part when the feature lands.
class QuietFeatureServices final : public OnboardingUseCaseProtocol,
                                   public DarkModeUseCaseProtocol,
                                   public LiveNotificationsInitializerUseCaseProtocol {
public:
    std::vector<OnboardingPage> getLivescorePages() const override { return {}; }
    std::int64_t rawMode() const override { return 0; }
    platform::Cancellable observeRawMode(std::function<void(std::int64_t)>) override { return {}; }
    void setup(OptinState) override {}
};

}  // namespace quorva
