// Gallery entry: the message pop-in with one or two answers.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/PopIn/ZNTErrorViewController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// Builds the window for one named state. Names other than the first two, "long-texts" among them,
// reach the last branch, whose message has to wrap over several lines.
QWidget* errorAlert(const std::string& state) {
    auto* window = sampleWindow(390, 640);
    auto& root = *window->rootViewController();
    if (state == "one-button") {
        // Without a secondary title the second button is hidden, leaving one answer.
        showErrorAlert(root, "Erreur", "Une erreur est survenue. Veuillez réessayer plus tard.", "Fermer");
    } else if (state == "two-buttons") {
        // The empty braces stand for no primary action, so a tap on either button just closes the
        // pop-in.
        showErrorAlert(root, "Favoris", "Voulez-vous supprimer tous vos favoris ?", "Supprimer", {}, QString("Annuler"));
    } else {
        showErrorAlert(root, "Maintenance en cours",
                       "L'application est en cours de maintenance. Nos équipes font le nécessaire pour rétablir le "
                       "service au plus vite. Merci de votre compréhension et à très bientôt pour vos prochains paris.",
                       "Ouvrir les réglages", {}, QString("Plus tard"));
    }
    return window;
}

const GalleryRegistration registration{{"DesignSystem", "ErrorAlert", {"one-button", "two-buttons", "long-texts"}, errorAlert}};

}  // namespace
}  // namespace quorva::gallery
