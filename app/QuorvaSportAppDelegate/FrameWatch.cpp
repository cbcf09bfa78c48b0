/*
 * Holds callbacks back until a paint event reaches the window, then runs them from a zero timer.
 * Two queues share one application-wide event filter, installed when the first callback is queued
 * and removed once both queues are empty. The filter sees an event before its target does, tests
 * it for each waiting queue and hands a matching queue over whole.
 */
#include "app/QuorvaSportAppDelegate/FrameWatch.h"

#include "platform/ui/TabBarController.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>

#include <utility>

namespace quorva {

FrameWatch::~FrameWatch() {
    if (!m_pendingFrame.empty() || !m_pendingTabFrame.empty()) QCoreApplication::instance()->removeEventFilter(this);
}

void FrameWatch::afterNextFrame(std::function<void()> work) {
    hold(m_pendingFrame, std::move(work));
    // A window drawn already may not be drawn again by itself.
    if (m_window.isVisible()) m_window.update();
}

void FrameWatch::afterNextTabFrame(std::function<void()> work) {
    hold(m_pendingTabFrame, std::move(work));
    // A tab bar shown already may not be drawn again by itself.
    if (dynamic_cast<platform::ui::TabBarController*>(m_window.rootViewController().get())) m_window.update();
}

void FrameWatch::hold(std::vector<std::function<void()>>& pending, std::function<void()> work) {
    // An empty function is dropped, since calling it later would throw std::bad_function_call.
    if (!work) return;
    // Watching every event costs only while something waits.
    if (m_pendingFrame.empty() && m_pendingTabFrame.empty()) QCoreApplication::instance()->installEventFilter(this);
    pending.push_back(std::move(work));
}

bool FrameWatch::isFramePaint(const platform::ui::Window& window, QObject* watched, QEvent* event) {
    // The filter also sees events of objects that are not widgets, so isWidgetType() must pass
    // before the static_cast is valid.
    return event->type() == QEvent::Paint && watched->isWidgetType() &&
           (watched == &window || window.isAncestorOf(static_cast<QWidget*>(watched)));
}

bool FrameWatch::isTabFramePaint(const platform::ui::Window& window, QObject* watched, QEvent* event) {
    return isFramePaint(window, watched, event) &&
           dynamic_cast<platform::ui::TabBarController*>(window.rootViewController().get());
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    // A paint under the tab bar meets both conditions, so one event can release both queues, this
    // one first.
    if (!m_pendingFrame.empty() && isFramePaint(m_window, watched, event)) runAfterThisPaint(m_pendingFrame);
    if (!m_pendingTabFrame.empty() && isTabFramePaint(m_window, watched, event)) runAfterThisPaint(m_pendingTabFrame);
    if (m_pendingFrame.empty() && m_pendingTabFrame.empty()) QCoreApplication::instance()->removeEventFilter(this);
    return QObject::eventFilter(watched, event);
}

// Empties the queue before the timer fires, so work queued by a running callback waits for a later
// paint. With `this` as context, the batch is dropped if the watch is destroyed first.
void FrameWatch::runAfterThisPaint(std::vector<std::function<void()>>& pending) {
    // After the paint under way, not inside it.
    QTimer::singleShot(0, this, [work = std::exchange(pending, {})] {
        for (const auto& item : work) item();
    });
}

}  // namespace quorva
