// Gallery entry: every colour of the catalogue.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGridLayout>

namespace quorva::gallery {
namespace {

// Lists the colours two to a line, each as a swatch followed by its name. The state argument is
// ignored, as the entry has a single state.
QWidget* colors(const std::string&) {
    auto* page = new GalleryPage("Couleurs");
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(6);
    int row = 0;
    for (const ColorResource* resource : R::color::all()) {
        auto* swatch = new QWidget;
        swatch->setFixedSize(36, 20);
        // Needed for the swatch to paint its palette's window colour.
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, GalleryPage::color(*resource));
        swatch->setPalette(palette);
        layout->addWidget(swatch, row / 2, (row % 2) * 2);
        layout->addWidget(page->plainLabel(QString::fromStdString(resource->name), 9), row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    page->addWidget(grid);
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "Colors", {"palette"}, colors}};

}  // namespace
}  // namespace quorva::gallery
