// Gallery entry: an HTML editorial.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/DesignSystem/HtmlFormatter.h"
#include "app/Utils/Resources/R.h"

namespace quorva::gallery {
namespace {

// Combines bold text, a list and a following paragraph in one sample, so that runs, bullets and
// the break after "</ul>" can be checked together.
QWidget* htmlText(const std::string&) {
    auto* page = new GalleryPage("Édito HTML");
    const auto text = HtmlFormatter::attributedString(
        "<p><b>Choc au sommet</b> ce soir au Parc : les deux premiers s’affrontent.</p>"
        "<ul><li>5 victoires de suite à domicile</li><li>Meilleure défense du championnat</li></ul>"
        "<p>Un match à ne pas manquer, à suivre en direct dans l’app.</p>",
        GalleryPage::color(R::color::content_Reverse1()));
    // Dereferenced without a check because the formatter's early empty return is for absent HTML,
    // which a literal is not.
    page->addWidget(page->label(*text));
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "HtmlText", {"edito"}, htmlText}};

}  // namespace
}  // namespace quorva::gallery
