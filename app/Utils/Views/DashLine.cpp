#include "app/Utils/Views/DashLine.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>

namespace quorva {

DashLine::DashLine(QWidget* parent) : QWidget(parent), m_dashColor(ResourceLookup::color(R::color::content_Divider())) {
    setMinimumHeight(1);
}

void DashLine::setDashColor(const std::optional<QColor>& color) {
    m_dashColor = color;
    update();
}

QPainterPath DashLine::dashPath() const {
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(width(), 0);
    return path;
}

void DashLine::paintEvent(QPaintEvent*) {
    if (!m_dashColor) {
        return;
    }
    QPainter painter(this);
    QPen pen(*m_dashColor, 1);
    pen.setDashPattern({5, 3});
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The stroke is centred on the top edge: its lower half shows.
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}

}  // namespace quorva
