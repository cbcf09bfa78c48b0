/*
 * Turns the main window's events into the delegate's phone-style life-cycle calls. The event
 * filter picks a transition, and each transition checks the stored state first, so repeated or
 * overlapping window events do not repeat a call. The state changes after the delegate's calls
 * return, so state() still gives the old value during them.
 */
#include "app/QuorvaSportAppDelegate/DesktopAppLifecycle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

namespace quorva {

DesktopAppLifecycle::DesktopAppLifecycle(QWidget& window, std::shared_ptr<QuorvaSportAppDelegate> delegate)
    : QObject(&window), m_window(window), m_delegate(std::move(delegate)) {
    m_window.installEventFilter(this);
    if (auto* application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { m_delegate->willTerminate(); });
    }
}

// From background this sends willEnterForeground, then didBecomeActive; from inactive, only the
// second.
void DesktopAppLifecycle::activated() {
    if (m_state == State::background) m_delegate->willEnterForeground();
    if (m_state != State::active) m_delegate->didBecomeActive();
    m_state = State::active;
}

void DesktopAppLifecycle::deactivated() {
    if (m_state == State::active) m_delegate->willResignActive();
    // A deactivation after minimising must leave background in place, or restoring would skip
    // willEnterForeground.
    if (m_state != State::background) m_state = State::inactive;
}

void DesktopAppLifecycle::minimised() {
    if (m_state == State::active) m_delegate->willResignActive();
    if (m_state != State::background) m_delegate->didEnterBackground();
    m_state = State::background;
}

void DesktopAppLifecycle::restored() {
    if (m_state != State::background) return;
    m_delegate->willEnterForeground();
    // Inactive, so the activation that follows sends only didBecomeActive.
    m_state = State::inactive;
}

bool DesktopAppLifecycle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window) {
        switch (event->type()) {
            case QEvent::WindowActivate: activated(); break;
            case QEvent::WindowDeactivate: deactivated(); break;
            case QEvent::WindowStateChange:
                if (m_window.windowState() & Qt::WindowMinimized) {
                    minimised();
                } else {
                    // Also reached by maximising, where restored() does nothing unless the state
                    // is background.
                    restored();
                }
                break;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorva
