#pragma once

#include "app/QuorvaSportAppDelegate/QuorvaSportAppDelegate.h"

#include <QtCore/QObject>

#include <memory>

class QWidget;

namespace quorva {

// The desktop's life cycle told to the application delegate as a phone's would be: the main
// window activated or deactivated is the app becoming or resigning active, minimised is the
// background, restored the way back to the foreground, and quitting is termination.
class DesktopAppLifecycle final : public QObject {
public:
    enum class State { active, inactive, background };

    DesktopAppLifecycle(QWidget& window, std::shared_ptr<QuorvaSportAppDelegate> delegate);

    void activated();
    void deactivated();
    void minimised();
    void restored();

    State state() const { return m_state; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::shared_ptr<QuorvaSportAppDelegate> m_delegate;
    // A launch ends in the inactive state until the window is first activated.
    State m_state = State::inactive;
};

}  // namespace quorva
