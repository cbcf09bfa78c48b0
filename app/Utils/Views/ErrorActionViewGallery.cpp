// Gallery entry: the error view with and without its texts.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/Views/ErrorActionView.h"

#include <optional>

namespace quorva::gallery {
namespace {

// "full" gives texts and button, "empty" gives nothing, and another name, such as "action-only",
// gives the button alone.
QWidget* errorView(const std::string& state) {
    const QRect frame(0, 0, 390, 420);
    std::optional<QString> title;
    std::optional<QString> message;
    std::optional<ErrorActionView::Action> action;
    if (state == "full") {
        title = QString("Une erreur est survenue");
        message = QString("Le contenu n'a pas pu être chargé. Vérifiez votre connexion puis réessayez.");
    }
    if (state != "empty") {
        action = ErrorActionView::Action{"Réessayer", [] {}};
    }
    auto* view = new ErrorActionView(frame, title, message, action, 40, 48);
    // The constructor only sets the starting geometry; the fixed size keeps a layout from changing
    // it.
    view->setFixedSize(390, 420);
    return view;
}

// Registered during static initialisation. The state names must match the strings errorView
// compares.
const GalleryRegistration registration{{"DesignSystem", "ErrorActionView", {"full", "action-only", "empty"}, errorView}};

}  // namespace
}  // namespace quorva::gallery
