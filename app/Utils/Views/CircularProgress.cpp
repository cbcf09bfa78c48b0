/*
 * Paints a percentage as a ring sized from the widget's current bounds. setProgress stores the
 * value at once and posts the repaint to the main queue; paintEvent then works out the geometry,
 * records it in m_layers and draws from it.
 */
#include "app/Utils/Views/CircularProgress.h"

#include "platform/qt/QtMainQueue.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace quorva {

CircularProgress::CircularProgress(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, QWidget* parent)
    : QWidget(parent), m_mainQueue(mainQueue ? std::move(mainQueue) : std::make_shared<platform::QtMainQueue>()) {}

void CircularProgress::setProgress(float progress) {
    m_progress = progress;
    // The queued job may run after the widget is destroyed; the QPointer is null by then and the
    // repaint is skipped.
    QPointer<CircularProgress> self(this);
    m_mainQueue->async([self] {
        if (self) self->update();
    });
}

void CircularProgress::paintEvent(QPaintEvent*) {
    ++m_drawCount;
    const QRectF r = rect();
    // A 100 by 100 view at thickness 25 gets a 12.5 wide stroke; insetting its path by half of
    // that, 6.25, keeps the outer edge inside the bounds.
    const double lineWidth = std::max(r.width(), r.height()) * 0.5 * thickness / 100.0;
    const double half = lineWidth / 2;
    const QRectF inset(r.x() + half, r.y() + half, r.width() - lineWidth, r.height() - lineWidth);
    const double radius = std::min(inset.width(), inset.height()) / 2;
    m_layers = {r, inset, lineWidth, std::clamp(m_progress / 100.0, 0.0, 1.0)};

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inner disc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(innerColor);
    painter.drawEllipse(r);
    // A zero width would be Qt's one-pixel cosmetic pen: no track and no arc at all.
    if (lineWidth <= 0) {
        return;
    }
    // Track ring.
    painter.setBrush(Qt::NoBrush);
    QPen pen(borderColor, lineWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawRoundedRect(inset, radius, radius);
    // Progress arc, from the top, clockwise.
    if (m_layers.strokeEnd > 0) {
        pen.setColor(outlineColor);
        painter.setPen(pen);
        // Qt counts sixteenths of a degree, counter-clockwise when positive: a strokeEnd of 0.25
        // gives -1440, a quarter turn clockwise.
        const int span = -static_cast<int>(m_layers.strokeEnd * 360 * 16);
        painter.drawArc(inset, 90 * 16, span);
    }
}

}  // namespace quorva
