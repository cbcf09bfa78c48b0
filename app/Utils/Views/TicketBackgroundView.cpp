/*
 * Prepares a tinted card image and a shadow, then paints the image stretched to the widget's size.
 * applyTicketLook gathers everything that depends on the appearance, so the constructor and a
 * style change share it and painting only uses the stored result.
 */
#include "app/Utils/Views/TicketBackgroundView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/qdrawutil.h>

namespace quorva {

TicketBackgroundView::TicketBackgroundView(QWidget* parent) : QWidget(parent) {
    applyTicketLook();
}

void TicketBackgroundView::applyTicketLook() {
    m_shadow = applyShadow(*this, ResourceLookup::color(R::color::Shadow()), true, QPointF(0, 4), 0.3F, 8, 0);
    m_tint = ResourceLookup::color(R::color::background_Reverse());
    const auto card = ResourceLookup::image(R::image::deruvMyQRCodesCardPath());
    // Without a tint the card keeps its own colours; without a card the result is empty and
    // paintEvent draws nothing.
    m_card = card && m_tint ? std::optional<QImage>(tintedTemplate(*card, *m_tint)) : card;
    update();
}

void TicketBackgroundView::paintEvent(QPaintEvent*) {
    if (!m_card) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Corners keep their size, edges stretch along one direction and the centre along both.
    qDrawBorderPixmap(&painter, rect(), kCapInsets, QPixmap::fromImage(*m_card));
}

void TicketBackgroundView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        applyTicketLook();
    }
}

}  // namespace quorva
