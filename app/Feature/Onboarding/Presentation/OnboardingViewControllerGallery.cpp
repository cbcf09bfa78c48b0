// Gallery entries: each page of the onboarding as the pager shows it after the player's taps on
// the dots, the close button on the last one; and the single page of an update.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Onboarding/Presentation/OnboardingPresenter.h"
#include "app/Feature/Onboarding/Presentation/OnboardingViewController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace quorva::gallery {
namespace {

// Gives the presenter a fixed list of live-score pages; firstLaunchPages() is not overridden, so
// the one inherited from the protocol is used.
class FixedLivescorePages final : public OnboardingUseCaseProtocol {
public:
    explicit FixedLivescorePages(std::vector<OnboardingPage> pages) : m_pages(std::move(pages)) {}
    std::vector<OnboardingPage> getLivescorePages() const override { return m_pages; }

private:
    std::vector<OnboardingPage> m_pages;
};

// Builds the screen in a window and reaches the page of a state by tapping the dots as many times
// as its index in order: "qrcode" is at 2, so two taps.
QWidget* onboarding(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    const bool isUpdated = state == "update-lsonly";
    const auto livescore = isUpdated ? std::vector<OnboardingPage>{OnboardingPage::livescoreLsOnly}
                                     : std::vector<OnboardingPage>{OnboardingPage::livescorePac, OnboardingPage::livescoreLs};
    auto presenter = std::make_shared<OnboardingPresenter>(std::make_shared<FixedLivescorePages>(livescore));
    auto screen = std::make_shared<OnboardingViewController>(isUpdated, presenter);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 760);
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    const std::vector<std::string> order = {"global", "tombrasport", "qrcode", "livescorepac", "livescorels"};
    // A state not in order, such as "update-lsonly", gives 5, which the second test in the loop
    // cuts to 4 taps; the single page of an update has no page after it.
    const auto steps = std::find(order.begin(), order.end(), state) - order.begin();
    for (auto step = 0; step < steps && step + 1 < static_cast<long>(order.size()); ++step) {
        // Lets pending events run before the next tap.
        QCoreApplication::processEvents();
        screen->pageControl()->tap(true);
    }
    QCoreApplication::processEvents();
    return window;
}

// These names must match those compared in onboarding(), or a state opens on the wrong page.
const GalleryRegistration registration{
    {"Onboarding", "Onboarding", {"global", "tombrasport", "qrcode", "livescorepac", "livescorels", "update-lsonly"}, onboarding}};

}  // namespace
}  // namespace quorva::gallery
