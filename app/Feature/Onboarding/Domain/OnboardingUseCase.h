#pragma once

#include "app/Feature/Onboarding/Domain/OnboardingUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The live-score pages from the two remote switches, read at each call.
class OnboardingUseCase final : public OnboardingUseCaseProtocol {
public:
    explicit OnboardingUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
        : m_configurationUseCase(std::move(configurationUseCase)) {}

    std::vector<OnboardingPage> getLivescorePages() const override {
        std::vector<OnboardingPage> pages;
        // "livescore_isOddsBettingEnabled", which also shows the live-score settings in the menu.
        const bool oddsBetting = m_configurationUseCase->isLiveNotificationsMenuBurgerEnabled();
        if (oddsBetting) pages.push_back(OnboardingPage::livescorePac);
        if (!m_configurationUseCase->isLivescoreTombraEnabled()) return pages;
        pages.push_back(oddsBetting ? OnboardingPage::livescoreLs : OnboardingPage::livescoreLsOnly);
        return pages;
    }

private:
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
