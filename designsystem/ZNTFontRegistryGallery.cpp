// Gallery entry: the bundled typefaces.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Resources/R.h"
#include "designsystem/ZNTFontRegistry.h"
#include "designsystem/core/ZNTFont.h"

#include <QtWidgets/QLabel>

namespace quorva::gallery {
namespace {

using namespace ZNTDesignSystem;

QLabel* fontLabel(const QString& text, const QFont& font, const QColor& color) {
    auto* label = new QLabel(text);
    label->setFont(font);
    // The palette is changed in a copy and set back, because palette() gives read-only access to
    // the widget's own.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// Shows the five steps from face to row: a registered face draws its specimen at 20 pixels, while
// an absent one still gets its row, marked "indisponible", so a font that failed to load stays
// visible in the gallery.
QWidget* typefaces(const std::string&) {
    auto* page = new GalleryPage("Polices");
    for (ZNTFont face : ZNTFonts::allCases) {
        const auto font = ZNTFontRegistry::font(face, 20);
        page->addRow(qs(ZNTFonts::rawValue(face)),
                     font ? fontLabel("Cote 1,85 · Bleus", *font, GalleryPage::color(R::color::content_Reverse1()))
                          : page->plainLabel("indisponible"));
    }
    return page;
}

// Constructed during static initialisation, as nothing here calls typefaces by name.
const GalleryRegistration registration{{"DesignSystem", "Typefaces", {"specimen"}, typefaces}};

}  // namespace
}  // namespace quorva::gallery
