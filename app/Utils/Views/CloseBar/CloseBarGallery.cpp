// Gallery entry: the close bar installed at the bottom of a sheet, over its content.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/Views/CloseBar/CloseBar.h"

namespace quorva::gallery {
namespace {

QWidget* closeBar(const std::string&) {
    auto* page = new GalleryPage("Barre de fermeture");
    page->setFixedSize(390, 220);
    page->addWidget(page->plainLabel("Le contenu reste visible au-dessus de la pente.", 14, true));
    auto* bar = new CloseBar;
    bar->install(page);
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "CloseBar", {"installed"}, closeBar}};

}  // namespace
}  // namespace quorva::gallery
