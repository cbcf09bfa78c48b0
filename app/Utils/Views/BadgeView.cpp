/*
 * Paints a filled rounded shape with a border on top, from copies of its settings. The public
 * colours are only inputs: setupView() copies them and derives the radius from the width, so a new
 * colour or size needs another setupView() call to take full effect.
 */
#include "app/Utils/Views/BadgeView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace quorva {

BadgeView::BadgeView(QWidget* parent) : BadgeView(QRect(0, 0, 12, 12), parent) {}

BadgeView::BadgeView(const QRect& frame, QWidget* parent)
    : QWidget(parent),
      innerColor(ResourceLookup::color(R::color::content_Secondary())),
      borderColor(ResourceLookup::color(R::color::content_White())) {
    // The geometry comes first because setupView() reads the width: 12 gives a radius of 6, a full
    // circle.
    setGeometry(frame);
    setupView();
}

void BadgeView::setupView() {
    m_fill = innerColor;
    m_border = borderColor;
    m_cornerRadius = width() / 2.0;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    update();
}

void BadgeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.setClipPath(path);
    if (m_fill) painter.fillPath(path, *m_fill);
    if (m_border) {
        painter.setPen(QPen(*m_border, 2));  // half of it is clipped: a 1-point border inside
        painter.drawPath(path);
    }
}

}  // namespace quorva
