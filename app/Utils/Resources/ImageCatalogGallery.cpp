// Gallery entry: every image of the catalogue.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace quorva::gallery {
namespace {

// Lays the images out six to a line, each above a short caption. The state argument is ignored, as
// the entry has a single state.
QWidget* images(const std::string&) {
    auto* page = new GalleryPage("Images");
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    int index = 0;
    for (const ImageResource* resource : R::image::all()) {
        auto* cell = new QWidget;
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(2, 2, 2, 2);
        cellLayout->setSpacing(1);
        const auto image = ResourceLookup::image(*resource, QSize(40, 32));
        // An image that cannot be resolved keeps its cell and shows a question mark, so the gap
        // stays visible next to its name.
        QLabel* picture = image ? imageLabel(*image) : page->plainLabel("?");
        // Lets the tint set below show through the transparent parts of the image.
        picture->setAutoFillBackground(true);
        QPalette palette = picture->palette();
        palette.setColor(QPalette::Window, GalleryPage::color(R::color::background_Ternary()));
        picture->setPalette(palette);
        cellLayout->addWidget(picture);
        // Keeps what follows the last slash, then at most 14 characters of it, so images from
        // different folders can carry the same caption.
        QString name = QString::fromStdString(resource->name).section('/', -1);
        QLabel* caption = page->plainLabel(name.left(14), 7, true);
        caption->setAlignment(Qt::AlignCenter);
        cellLayout->addWidget(caption);
        layout->addWidget(cell, index / 6, index % 6);
        ++index;
    }
    page->addWidget(grid);
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "Images", {"catalogue"}, images, 420}};

}  // namespace
}  // namespace quorva::gallery
