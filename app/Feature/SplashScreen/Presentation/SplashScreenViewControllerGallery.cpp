// Gallery entry: the splash screen in each state the start-up can leave it in.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/SplashScreen/Presentation/SplashScreenViewController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/LottieAnimationView.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// The screen over no presenter: the entry tells it what the presenter would.
QWidget* splash(const std::string& state) {
    // Each call builds a new window and screen, so one state leaves nothing behind for the next.
    auto* window = sampleWindow(390, 720);
    // The three callbacks stay empty, which Services allows; only the redraw queue is supplied.
    auto screen = std::make_shared<SplashScreenViewController>(nullptr, SplashScreenViewController::Services{
                                                                            {}, {}, {}, stillQueue()});
    // Comes before the calls below because the screen's accessors return guarded pointers, which
    // are null until the widgets have been created.
    window->setRootViewController(screen);
    screen->animationView()->advance(12);
    screen->setAppVersionText(state == "sandbox" ? "4.2.0-r17+812\n\nSANDBOX" : "4.2.0-r17+812");
    // Only "loading" stands at 40 percent; every other state, failures and alerts included, gets
    // 70.
    screen->setProgress(state == "loading" ? 40 : 70);
    // "sandbox" shows the partners too, so the longer version text is seen together with the
    // logos.
    if (state == "partners" || state == "sandbox") {
        std::vector<SplashScreenPartnerUIModel> partners;
        for (int i = 1; i <= 5; ++i) {
            partners.push_back({*platform::Url::fromString("https://cdn.quorva.test/partner" + std::to_string(i) + ".png")});
        }
        screen->showPartners(partners);
        // Runs after showPartners() because it looks for the image views under the partners'
        // stack. One bundled logo goes into each of them, so the picture does not depend on the
        // partner addresses.
        const auto logo = ResourceLookup::image(R::image::logosQsznta(), QSize(56, 14));
        for (auto* view : screen->partnersStackView()->findChildren<RemoteImageView*>()) view->setImage(logo);
    }
    if (state == "failed") screen->setLoading(false);
    if (state == "maintenance") {
        screen->showErrorAlert(R::string::splashScreen::alertTitleMaintenance(),
                               "Quorva Sport est en maintenance, revenez vite !", R::string::common::done(), {});
    }
    if (state == "geo-refusal") {
        screen->showErrorAlert(R::string::splashScreen::alertTitleGeoRestriction(),
                               "Quorva Sport n'est pas disponible depuis votre pays.", R::string::common::done(), {});
    }
    if (state == "force-update") {
        screen->showErrorAlert("Mise à jour", "Une nouvelle version de Quorva Sport est disponible.", "Mettre à jour", {});
    }
    // Differs from "force-update" in the message alone; title and button are the same.
    if (state == "blocked") {
        screen->showErrorAlert("Mise à jour", "Cette version de Quorva Sport n'est plus disponible.", "Mettre à jour", {});
    }
    return window;
}

// These names are the strings splash() compares. A name without a branch there would show the
// plain screen at 70 percent.
const GalleryRegistration registration{
    {"SplashScreen", "SplashScreenViewController",
     {"loading", "partners", "sandbox", "failed", "maintenance", "blocked", "force-update", "geo-refusal"}, splash}};

}  // namespace
}  // namespace quorva::gallery
