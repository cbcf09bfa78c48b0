#include "app/Utils/Views/DividerLine.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

namespace quorva {

DividerLine::DividerLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyColor();
}

void DividerLine::setVertical(bool vertical) {
    m_isVertical = vertical;
    setSizePolicy(vertical ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                  vertical ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    update();
}

double DividerLine::thickness(std::optional<double> scale) const {
    const double s = scale.value_or(devicePixelRatioF());
    return s > 0 ? 1.0 / s : 1.0;
}

// Widget sizes are whole points: the line takes one point across and paints one pixel of it.
QSize DividerLine::sizeHint() const {
    return m_isVertical ? QSize(1, 0) : QSize(0, 1);
}

void DividerLine::paintEvent(QPaintEvent*) {
    if (!m_color) {
        return;
    }
    QPainter painter(this);
    // The scale of what is painted on, so a picture drawn at another scale still gets one pixel.
    const double across = thickness(m_isVertical ? painter.deviceTransform().m11() : painter.deviceTransform().m22());
    const QRectF line = m_isVertical ? QRectF(0, 0, across, height()) : QRectF(0, 0, width(), across);
    painter.fillRect(line, *m_color);
}

void DividerLine::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        applyColor();
    }
}

void DividerLine::applyColor() {
    m_color = ResourceLookup::color(R::color::content_Divider());
    update();
}

}  // namespace quorva
