// Gallery entry: the input toolbar and radio rows.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/Views/InputAccessoryToolbar.h"
#include "app/Utils/Views/RadioButtonView.h"

#include <QtWidgets/QLabel>

namespace quorva::gallery {
namespace {

// Ignores its argument, since the entry registers the single state "all".
QWidget* controls(const std::string&) {
    auto* page = new GalleryPage("Barre de saisie et boutons radio");
    page->addWidget(new InputAccessoryToolbar);
    // One row is selected and two are not. A row stores only its own flag and knows nothing of the
    // others, so the look of a single choice comes from these values.
    for (auto [title, selected] : {std::pair{"Tous les sports", true}, std::pair{"Football", false},
                                   std::pair{"Tennis", false}}) {
        auto* radio = new RadioButtonView;
        radio->titleLabel()->setText(QString(title));
        radio->setSelected(selected);
        page->addWidget(radio);
    }
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "InputToolbarAndRadios", {"all"}, controls}};

}  // namespace
}  // namespace quorva::gallery
