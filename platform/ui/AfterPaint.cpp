#include "platform/ui/AfterPaint.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <utility>

namespace platform::ui {

AfterPaint::AfterPaint(QWidget* widget, std::function<void()> work) : QObject(widget), m_widget(widget), m_work(std::move(work)) {
    widget->installEventFilter(this);
    // One shown already may not be painted again by itself.
    widget->update();
}

bool AfterPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && event->type() == QEvent::Paint && !std::exchange(m_painted, true)) {
        // After the whole frame, its flush included, not inside its paint.
        QTimer::singleShot(0, this, [this] {
            auto work = std::exchange(m_work, nullptr);
            if (work) work();
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::ui
