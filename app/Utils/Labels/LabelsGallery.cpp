// Gallery entry: styled labels and labels that shrink their font.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/Labels/AdjustedFontSizeLabel.h"
#include "app/Utils/Labels/ZNTLabel.h"

namespace quorva::gallery {
namespace {

QWidget* labels(const std::string&) {
    auto* page = new GalleryPage("Libellés");
    for (const char* style : {"m_14_medium_darkblue", "f_14_black_darkblue", "m_12_semibold_blue", "text_bold_14",
                              "text_semiBold_12"}) {
        // The style comes before the text: an app style set on a label without attributed text
        // changes nothing on screen, and it is setText that then builds the styled text.
        auto* label = new ZNTLabel;
        label->setStyle(std::string(style));
        label->setText(QString("Paris SG - Marseille · 1,85"));
        page->addRow(style, label);
    }
    // Text, 18 px font and height of 24 are the same in the three rows, so the width alone decides
    // how far each must shrink.
    for (int width : {260, 160, 90}) {
        auto* adjusted = new AdjustedFontSizeLabel;
        QFont font = adjusted->font();
        font.setPixelSize(18);
        adjusted->setFont(font);
        adjusted->setText("Gain potentiel 1 234,50 €");
        adjusted->setFixedSize(width, 24);
        page->addRow(QString("ajusté %1 px").arg(width), adjusted);
    }
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "Labels", {"styles"}, labels, 480}};

}  // namespace
}  // namespace quorva::gallery
