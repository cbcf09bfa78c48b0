// Gallery entry: the app's text styles, titles and odds apart.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QBoxLayout>

namespace quorva::gallery {
namespace {

// Light text gets a dark backdrop so it stays readable on a light page.
QWidget* onBackdrop(QWidget* content, const QColor& textColor) {
    // Lightness runs from 0 to 1: white, at 1, gets the backdrop, while a pure yellow, at 0.5,
    // does not.
    if (textColor.lightnessF() < 0.8) {
        return content;
    }
    auto* box = new QWidget;
    // A plain child widget does not paint its own background, so the palette colour below would
    // not show without this.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, GalleryPage::color(R::color::background_Variant_800()));
    box->setPalette(palette);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(content);
    return box;
}

// Builds the page for one state. The two states split the 79 styles by name into 60 and 19, and a
// state other than "display" shows the larger group.
QWidget* textStyles(const std::string& state) {
    auto* page = new GalleryPage(state == "montserrat" ? "Styles de l’app : Montserrat" : "Styles de l’app : titres et cotes");
    for (ZNTTextStyle style : ZNTTextStyles::allCases) {
        const bool display = ZNTTextStyles::rawValue(style)[0] != 'm';
        // Keeps a style when both sides agree: f_16_black_white is kept for "display" and skipped
        // for "montserrat".
        if (display != (state == "display")) {
            continue;
        }
        const AttributedString text = styledText(ZNTTextStyles::rawValue(style).size() > 0 && ZNTTextStyles::attributes(style).size > 40
                                                     ? QString("2,15")
                                                     : QString("Gains potentiels 1 234,50 €"),
                                                 style);
        // Both samples are non-empty, so position 0 exists; a text without a colour counts as
        // black and gets no backdrop.
        const QColor colour = text.attributesAt(0).foregroundColor.value_or(QColor(Qt::black));
        page->addRow(qs(ZNTTextStyles::rawValue(style)), onBackdrop(page->label(text), colour));
    }
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "TextStyles", {"montserrat", "display"}, textStyles, 520}};

}  // namespace
}  // namespace quorva::gallery
