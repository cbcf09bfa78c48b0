// Gallery entry: a message band over a screen.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Resources/R.h"
#include "app/Utils/Snackbar/Snackbar.h"
#include "platform/ui/Animations.h"

namespace quorva::gallery {
namespace {

QWidget* snackbar(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* host = new QWidget;
    host->setFixedSize(390, 240);
    auto* screen = sampleScreen(host);
    screen->setGeometry(0, 0, 390, 240);
    // A band of its own per picture, so that light and dark pictures do not share one.
    auto* band = new Snackbar(stillQueue());
    band->textLabel()->setText(state == "saved-picture"
                                   ? QString::fromStdString(R::string::betShare::panelSaved(
                                         "~/Images/Quorva Sport"))
                                   : QString("Impossible d'afficher les points de vente."));
    band->applyShadow();
    band->present(host, 0.3, 2.0);
    band->setParent(host);
    return host;
}

const GalleryRegistration registration{{"DesignSystem", "Snackbar", {"message", "saved-picture"}, snackbar}};

}  // namespace
}  // namespace quorva::gallery
