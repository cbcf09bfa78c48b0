#include "app/QuorvaSportAppDelegate/TabFrameWatch.h"

#include "platform/ui/TabBarController.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>

#include <utility>

namespace quorva {

TabFrameWatch::~TabFrameWatch() {
    if (!m_pending.empty()) QCoreApplication::instance()->removeEventFilter(this);
}

void TabFrameWatch::afterNextTabFrame(std::function<void()> work) {
    if (!work) return;
    // Watching every event costs only while something waits.
    if (m_pending.empty()) QCoreApplication::instance()->installEventFilter(this);
    m_pending.push_back(std::move(work));
    // A tab bar shown already may not be drawn again by itself.
    if (dynamic_cast<platform::ui::TabBarController*>(m_window.rootViewController().get())) m_window.update();
}

bool TabFrameWatch::isTabFramePaint(const platform::ui::Window& window, QObject* watched, QEvent* event) {
    return event->type() == QEvent::Paint && watched->isWidgetType() &&
           dynamic_cast<platform::ui::TabBarController*>(window.rootViewController().get()) &&
           window.isAncestorOf(static_cast<QWidget*>(watched));
}

bool TabFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!m_pending.empty() && isTabFramePaint(m_window, watched, event)) {
        QCoreApplication::instance()->removeEventFilter(this);
        // After the paint under way, not inside it.
        QTimer::singleShot(0, this, [work = std::exchange(m_pending, {})] {
            for (const auto& item : work) item();
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorva
