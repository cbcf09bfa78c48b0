/*
 * Paints a round add button of the same size as the numbered bullets. Shadow, disc and image are
 * all drawn in paintEvent, with colours looked up on each paint. The constructor fixes the size,
 * so the painting can work from rect() alone.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsSelectorAddCollectionViewCell.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsSelectorCollectionViewCell.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>

namespace quorva {

TombraSportsSelectorAddCollectionViewCell::TombraSportsSelectorAddCollectionViewCell(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("vod.evidavozide.tombragrid.betadd.button"));
    // The button carries no text, so screen readers need a name set here.
    setAccessibleName(QString::fromStdString(R::string::tombraSports::tombrasportsGridSelectorAdd()));
    setFixedSize(TombraSportsSelectorCollectionViewCell::kSize, TombraSportsSelectorCollectionViewCell::kSize);
    setCursor(Qt::PointingHandCursor);
}

void TombraSportsSelectorAddCollectionViewCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow ("Shadow", offset 0,4, blur 8) drawn as a few widening translucent discs; the
    // colour is read at each paint so it follows the appearance.
    QColor shadow = TombraSportsGridColors::color(R::color::Shadow());
    // The inset of 3 leaves room for the widest ring, which grows back to the button's full width.
    const QRectF disc = QRectF(rect()).adjusted(3, 3, -3, -3);
    painter.setPen(Qt::NoPen);
    // Widest and faintest first: the alpha factors are 0.1, 0.15 and 0.3, and the overlap makes
    // the shadow denser towards the middle.
    for (int ring = 3; ring >= 1; --ring) {
        QColor layer = shadow;
        layer.setAlphaF(shadow.alphaF() * 0.3 / ring);
        painter.setBrush(layer);
        painter.drawEllipse(disc.translated(0, 2).adjusted(-ring, -ring, ring, ring));
    }
    painter.setBrush(TombraSportsGridColors::color(R::color::background_Primary()));
    painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
    const auto image = ResourceLookup::image(ImageResource{&R::hostingBundle(), "TombraSports/grid/more"}, disc.size().toSize());
    // Without an image the plain disc remains.
    if (image) painter.drawImage(disc, *image);
}

}  // namespace quorva
