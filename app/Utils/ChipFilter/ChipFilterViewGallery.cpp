// Gallery entry: chips in each style.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/ChipFilter/ChipFilterView.h"

namespace quorva::gallery {
namespace {

// Builds a new page on each call. The chips get no callback, so a tap on them does nothing.
QWidget* chips(const std::string&) {
    auto* page = new GalleryPage("Filtres en puces");
    page->addWidget(row({new ChipFilterView({"Tous", "all", ChipFilterStyle::selected}),
                         new ChipFilterView({"Football", "100", ChipFilterStyle::plain}),
                         new ChipFilterView({"Tennis", "600", ChipFilterStyle::plain}),
                         new ChipFilterView({"Voir plus", "more", ChipFilterStyle::link})},
                        6));
    page->addWidget(row({new ChipFilterView({"", "empty", ChipFilterStyle::plain})}));
    return page;
}

// A constant at namespace scope, so it is built during static initialization and hands over the
// function without an explicit call from elsewhere in this code.
const GalleryRegistration registration{{"DesignSystem", "ChipFilter", {"row"}, chips}};

}  // namespace
}  // namespace quorva::gallery
