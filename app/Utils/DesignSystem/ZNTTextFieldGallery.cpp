// Gallery entry: the styled text field.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/DesignSystem/ZNTTextField.h"

namespace quorva::gallery {
namespace {

QWidget* textField(const std::string& state) {
    auto* page = new GalleryPage("Champ stylé");
    auto* field = new ZNTTextField;
    // The text is set before the style on purpose: the plain text is remembered, then setStyle
    // finds the style by name and restyles it. The "empty" state matches neither branch and leaves
    // the field untouched.
    if (state == "styled") {
        field->setStyledText(QString("1,85"));
        field->setStyle(QString("f_14_cotes_darkblue"));
    } else if (state == "plain") {
        field->setStyledText(QString("Samedi 4 juillet"));
    }
    page->addRow(state == "empty" ? "vide" : state == "plain" ? "sans style" : "f_14_cotes_darkblue", field);
    return page;
}

// These names are compared as text in the function above, so both places must change together.
const GalleryRegistration registration{{"DesignSystem", "TextField", {"empty", "plain", "styled"}, textField}};

}  // namespace
}  // namespace quorva::gallery
