/*
 * Turns a left-button drag into a dismissal: an event filter on the watched widget notes where the
 * press happened and judges the whole movement at the release.
 */
#include "platform/ui/SwipeDownDismissal.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

#include <cstdlib>

namespace platform::ui {

SwipeDownDismissal::SwipeDownDismissal(QWidget& watched, std::function<void()> dismiss, int threshold)
    : QObject(&watched), m_dismiss(std::move(dismiss)), m_threshold(threshold) {
    watched.installEventFilter(this);
}

bool SwipeDownDismissal::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_tracking = true;
            m_start = mouse->globalPosition().toPoint();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_tracking && mouse->button() == Qt::LeftButton) {
            m_tracking = false;
            // With the threshold at 80, a move of 30 right and 90 down dismisses, as 90 is above
            // 60; 50 right and 90 down does not, as 90 is below 100.
            const QPoint moved = mouse->globalPosition().toPoint() - m_start;
            // Mostly downwards and far enough.
            if (moved.y() >= m_threshold && moved.y() > 2 * std::abs(moved.x()) && m_dismiss) {
                // The dismissal may free the sheet, and this filter with it: run a copy, touch nothing after.
                const auto dismiss = m_dismiss;
                dismiss();
                // Returning here ends the release; falling through would call the base class on an
                // object that may be gone.
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::ui
