/*
 * Delivers work through a context object living on the application's thread. Due work is posted as
 * a queued call; later work becomes a timer, started directly on that thread or after a hop to it.
 * Both are tied to the context, so deleting it drops them.
 */
#include "platform/qt/QtMainQueue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <limits>
#include <utility>

namespace platform {

namespace {

// Must run on the context's thread: a timer belongs to the thread that starts it.
void startTimer(QObject* context, TimePoint deadline, Work work) {
    // Rounded up so the work never runs before its deadline.
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // A deadline can pass during the hop between threads; a remainder of -5 ms becomes 0, as a
    // timer takes no negative interval.
    const int msec = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
        remaining.count(), 0, std::numeric_limits<int>::max()));
    QTimer::singleShot(msec, Qt::PreciseTimer, context, [work = std::move(work)] {
        if (work) work();
    });
}

}  // namespace

QtMainQueue::QtMainQueue() : m_context(new QObject()) {
    auto* app = QCoreApplication::instance();
    assert(app && "QtMainQueue needs a QCoreApplication");
    if (app) m_context->moveToThread(app->thread());
}

QtMainQueue::~QtMainQueue() {
    if (m_context->thread() == QThread::currentThread()) {
        // Direct deletion is only sound on the context's own thread; elsewhere deleteLater leaves
        // it to that thread's event loop.
        delete m_context;
    } else {
        m_context->deleteLater();
    }
}

void QtMainQueue::async(Work work) {
    // Queued even when called on the main thread, so work never runs inside async itself.
    QMetaObject::invokeMethod(
        m_context, [work = std::move(work)] { if (work) work(); }, Qt::QueuedConnection);
}

void QtMainQueue::asyncAfter(TimePoint deadline, Work work) {
    if (deadline <= now()) {
        async(std::move(work));
        return;
    }
    if (m_context->thread() == QThread::currentThread()) {
        startTimer(m_context, deadline, std::move(work));
        return;
    }
    // The pointer is copied so that the lambda does not capture this, which may be gone when it
    // runs.
    QObject* context = m_context;
    QMetaObject::invokeMethod(
        context,
        [context, deadline, work = std::move(work)]() mutable {
            startTimer(context, deadline, std::move(work));
        },
        Qt::QueuedConnection);
}

TimePoint QtMainQueue::now() const { return std::chrono::steady_clock::now(); }

}  // namespace platform
