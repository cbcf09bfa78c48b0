/*
 * Widens the touch area by filtering the parent's mouse events. watchParent() keeps the filter on
 * the current parent, and eventFilter() turns a press in the margin into an event for the button.
 * A taken press sets m_tracking, and its moves and release are then forwarded wherever they land.
 */
#include "app/Utils/Buttons/LargeAreaButton.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>

namespace quorva {

LargeAreaButton::LargeAreaButton(QWidget* parent) : StyledButton(parent) { watchParent(); }

bool LargeAreaButton::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        watchParent();
    }
    return StyledButton::event(event);
}

void LargeAreaButton::watchParent() {
    if (m_watched == parentWidget()) {
        return;
    }
    if (m_watched) {
        m_watched->removeEventFilter(this);
    }
    m_watched = parentWidget();
    // A press begun under the former parent ends here, as its release would no longer come through
    // this filter.
    m_tracking = false;
    if (m_watched) {
        m_watched->installEventFilter(this);
    }
}

bool LargeAreaButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_watched) {
        return StyledButton::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Parent coordinates become the button's own: for a button at (100, 50), a press at (90, 60)
    // maps to (-10, 10), within the margin.
    const QPointF local = mapFromParent(mouse->position());
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (press) {
        if (!isVisible() || !isEnabled() || !pointInside(local.toPoint())) {
            return false;
        }
        m_tracking = true;
    } else if (!m_tracking) {
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        m_tracking = false;
    }
    // A double click goes on as a plain press.
    QMouseEvent forwarded(press ? QEvent::MouseButtonPress : type, local, mouse->scenePosition(),
                          mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                          mouse->pointingDevice());
    QCoreApplication::sendEvent(this, &forwarded);
    return true;
}

}  // namespace quorva
