#pragma once

#include "app/Feature/Onboarding/Domain/OnboardingPage.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace quorva {

class LottieAnimationView;

// One page of the onboarding: its picture (or animation) over its text in capitals.
class OnboardingPageViewController final : public platform::ui::ViewController {
public:
    explicit OnboardingPageViewController(OnboardingPage page) : m_page(page) {}

    OnboardingPage page() const { return m_page; }
    bool isPlayingAnimation() const { return m_isPlayingAnimation; }
    ZNTLabel* bodyLabel() const { return m_bodyLabel; }
    QLabel* screenshotImageView() const { return m_screenshotImageView; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    // Plays the animation, if the page has one, only while the page is on screen.
    void refreshAnimation();

    OnboardingPage m_page;
    bool m_isPlayingAnimation = false;
    QPointer<ZNTLabel> m_bodyLabel;
    QPointer<QLabel> m_screenshotImageView;
    QPointer<LottieAnimationView> m_animationView;
};

}  // namespace quorva
