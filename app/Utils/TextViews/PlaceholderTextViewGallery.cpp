// Gallery entry: the feedback message input, empty with its placeholder, typed in, and styled.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/TextViews/PlaceholderTextView.h"

namespace quorva::gallery {
namespace {

// States: "placeholder" (empty), "typed" (a message written), "styled-centred" (text and
// placeholder styles set by name, centred).
QWidget* placeholderInput(const std::string& state) {
    auto* page = new GalleryPage("Saisie avec texte indicatif");
    auto* input = new PlaceholderTextView;
    input->setStyle("m_14_medium_darkblue");
    input->setPlaceholder(QString("Dites-nous ce que nous pourrions améliorer…"));
    if (state == "typed") {
        input->setPlainText("L'appli est très bien, mais j'aimerais voir les cotes en direct.");
    } else if (state == "styled-centred") {
        input->setPlaceholderStyle("m_14_semibold_textternary");
        input->setTextAlignment(Qt::AlignHCenter);
    }
    page->addWidget(fixed(input, 340, 120));
    return page;
}

const GalleryRegistration registration{
    {"DesignSystem", "PlaceholderTextView", {"placeholder", "typed", "styled-centred"}, placeholderInput}};

}  // namespace
}  // namespace quorva::gallery
