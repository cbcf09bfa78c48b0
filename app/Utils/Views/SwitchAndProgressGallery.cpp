// Gallery entry: the favourite switch at rest and mid-play, and the loading bar mid-sweep.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Loaders/HorizontalLoadingView.h"
#include "app/Utils/Loaders/LottieAnimationView.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"

#include "platform/ui/Animations.h"

namespace quorva::gallery {
namespace {

// The favourite switch as the event information view sets it up.
ZNTAnimatedSwitch* favoriteSwitch() {
    auto* toggle = new ZNTAnimatedSwitch;
    toggle->setFavoriteEventAnimation();
    toggle->setFixedSize(40, 40);
    return toggle;
}

QWidget* loadingHost(double seconds) {
    auto* host = new QWidget;
    host->setFixedSize(260, 24);
    auto* bar = new HorizontalLoadingView;
    bar->show(host);
    if (seconds > 0) {
        bar->showSweepAt(seconds);
    }
    return host;
}

// States: "off", "on", "turning-on" (the on segment half played), "loading" (the bar full,
// then mid-sweep).
QWidget* switches(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("Interrupteur et chargement");
    auto* toggle = favoriteSwitch();
    if (state == "on") {
        toggle->setIsOn(true);
    } else if (state == "turning-on") {
        toggle->setIsOn(true, true);
        toggle->animationView()->advance(18);
    }
    page->addRow(toggle->isOn() ? "Activé" : "Désactivé", toggle);
    if (state == "loading") {
        page->addRow("Barre pleine", loadingHost(0));
        page->addRow("Début", loadingHost(0.5));
        page->addRow("Milieu", loadingHost(1.2));
    }
    return page;
}

const GalleryRegistration registration{
    {"DesignSystem", "AnimatedSwitch", {"off", "on", "turning-on", "loading"}, switches}};

}  // namespace
}  // namespace quorva::gallery
