/*
 * Draws a short sample in a list of fonts onto a small image that is then thrown away. Qt loads a
 * font when it is first used and keeps it cached, so that cost is paid here and not in the first
 * real painting. It needs a running QGuiApplication, whose font it reads.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridFaces.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridFace.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsSelectorCollectionViewCell.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <vector>

namespace quorva::TombraSportsPlayGridFaces {

void prepare() {
    std::vector<QFont> faces;
    for (const ZNTTextStyle style :
         {ZNTTextStyle::m_10_medium_darkblue, ZNTTextStyle::m_11_semibold_darkblue, ZNTTextStyle::m_12_semibold_darkblue80,
          ZNTTextStyle::m_12_medium_white, ZNTTextStyle::m_12_bold_green, ZNTTextStyle::m_14_semibold_darkblue,
          ZNTTextStyle::m_14_semibold_red, ZNTTextStyle::m_16_semibold_white}) {
        // Only the font matters here, so the colour is ignored, and a style without a font is
        // skipped.
        if (const auto face = ResourceLookup::fontAndColor(style).first) faces.push_back(*face);
    }
    // A long team name is drawn smaller, down to half its size.
    if (const auto name = ResourceLookup::fontAndColor(ZNTTextStyle::m_11_semibold_darkblue).first;
        name && name->pixelSize() > 0) {
        // With a name font of 11 pixels this adds 10 down to 5, as 11 / 2 is 5. A font sized in
        // points reports -1 and is left out by the test above.
        for (int size = name->pixelSize() - 1; size >= name->pixelSize() / 2; --size) {
            QFont smaller = *name;
            smaller.setPixelSize(size);
            faces.push_back(smaller);
        }
    }
    faces.push_back(TombraSportsGridFace::font(ZNTDesignSystem::ZNTFont::velmoraCotesHeavyItalic));
    faces.push_back(TombraSportsSelectorCollectionViewCell::face(QGuiApplication::font()));
    // The percentages' small print.
    QFont small = QGuiApplication::font();
    small.setPixelSize(8);
    faces.push_back(small);

    // The image only has to be a valid paint target; no one reads its pixels.
    QImage sample(64, 32, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    for (const QFont& face : faces) {
        painter.setFont(face);
        painter.drawText(sample.rect(), Qt::AlignCenter, QStringLiteral("Aa1 N"));
    }
}

}  // namespace quorva::TombraSportsPlayGridFaces
