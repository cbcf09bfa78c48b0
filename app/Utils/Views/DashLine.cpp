/*
 * Paints a dashed line in either a fixed or a named colour. Both setters fill m_dashColor, which
 * paintEvent reads; m_dashResource is set only for a named colour and lets changeEvent look it up
 * again.
 */
#include "app/Utils/Views/DashLine.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

namespace quorva {

DashLine::DashLine(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(1);
    setDashColor(R::color::content_Divider());
}

void DashLine::setDashColor(const std::optional<QColor>& color) {
    // Forgetting the resource keeps a later style change from overwriting the fixed colour.
    m_dashResource.reset();
    m_dashColor = color;
    update();
}

void DashLine::setDashColor(const ColorResource& color) {
    m_dashResource = color;
    m_dashColor = ResourceLookup::color(color);
    update();
}

void DashLine::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange && m_dashResource) {
        m_dashColor = ResourceLookup::color(*m_dashResource);
        update();
    }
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
    // The pattern is in units of the pen width, here 1. Flat caps keep it exact: square ones would
    // turn 5 and 3 into 6 and 2.
    pen.setDashPattern({5, 3});
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The stroke is centred on the top edge: its lower half shows.
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}

}  // namespace quorva
