#pragma once

#include "app/Feature/Onboarding/Domain/OnboardingUseCaseProtocol.h"
#include "app/Feature/Onboarding/Presentation/OnboardingPresenterProtocol.h"

#include <memory>

namespace quorva {

// First launch: the fixed pages, then the live-score ones; after an update, the live-score
// pages alone. Nothing is shown once the view is gone.
class OnboardingPresenter final : public OnboardingPresenterProtocol {
public:
    explicit OnboardingPresenter(std::shared_ptr<OnboardingUseCaseProtocol> onboardingUseCase)
        : m_onboardingUseCase(std::move(onboardingUseCase)) {}

    void setView(std::weak_ptr<OnboardingViewProtocol> view) override { m_view = std::move(view); }
    void setGoHome(std::function<void()> goHome) override { m_goHome = std::move(goHome); }

    void loadPages(bool isUpdated) override {
        const auto view = m_view.lock();
        if (!view) return;
        std::vector<OnboardingPage> pages = isUpdated ? std::vector<OnboardingPage>{} : m_onboardingUseCase->firstLaunchPages();
        for (const OnboardingPage page : m_onboardingUseCase->getLivescorePages()) pages.push_back(page);
        view->display(pages);
    }

    void didTouchClose() override {
        if (m_goHome) m_goHome();
    }

private:
    std::weak_ptr<OnboardingViewProtocol> m_view;
    std::shared_ptr<OnboardingUseCaseProtocol> m_onboardingUseCase;
    std::function<void()> m_goHome;
};

}  // namespace quorva
