/*
 * Paints a slanted four-sided shape from a path computed out of the widget's current size, so a
 * resize needs no stored geometry to be refreshed.
 */
#include "app/Utils/Views/ItalicGreenShape.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>

namespace quorva {

ItalicGreenShape::ItalicGreenShape(QWidget* parent) : QWidget(parent) {}

QPainterPath ItalicGreenShape::shapePath() const {
    const double w = width();
    const double h = height();
    QPainterPath path;
    // Top and bottom edges are each half the width: at 40 x 20 the corners are (20,0), (40,0),
    // (20,20) and (0,20).
    path.moveTo(w / 2, 0);
    path.lineTo(w, 0);
    path.lineTo(w / 2, h);
    path.lineTo(0, h);
    path.closeSubpath();
    return path;
}

void ItalicGreenShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Resolved at every paint, so the fill follows the appearance.
    painter.fillPath(shapePath(), ResourceLookup::color(R::color::content_Secondary()).value_or(QColor(Qt::green)));
}

}  // namespace quorva
