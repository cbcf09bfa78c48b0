/*
 * Paints a filled rounded rectangle from a colour and a radius taken in the constructor. The
 * colour is cached and looked up again on a style change, while the radius stays.
 */
#include "app/Utils/Views/NewBadgeIconView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace quorva {

NewBadgeIconView::NewBadgeIconView(const QRect& frame, QWidget* parent) : QWidget(parent) {
    setGeometry(frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fill = ResourceLookup::color(R::color::content_Ternary());
    // A frame 8 wide gives a radius of 4; the default empty frame gives 0, hence square corners if
    // it is resized later.
    m_cornerRadius = frame.width() / 2.0;
}

void NewBadgeIconView::paintEvent(QPaintEvent*) {
    // Without the colour resource the dot stays invisible, with no substitute colour.
    if (!m_fill) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.fillPath(path, *m_fill);
}

void NewBadgeIconView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        m_fill = ResourceLookup::color(R::color::content_Ternary());
        update();
    }
}

}  // namespace quorva
