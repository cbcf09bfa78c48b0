#pragma once

#include "platform/ui/Window.h"

#include <QtCore/QObject>

#include <functional>
#include <vector>

class QEvent;

namespace quorva {

// Holds start-up work back until the window's tab bar has been drawn, so that the first frame
// the player sees does not wait for it.
class TabFrameWatch final : public QObject {
public:
    explicit TabFrameWatch(platform::ui::Window& window) : m_window(window) {}
    ~TabFrameWatch() override;

    // Runs `work` on the main thread just after the next paint inside the window while its root
    // is the tab bar.
    void afterNextTabFrame(std::function<void()> work);

    // Whether `event` paints part of the window while the tab bar is its root.
    static bool isTabFramePaint(const platform::ui::Window& window, QObject* watched, QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::ui::Window& m_window;
    std::vector<std::function<void()>> m_pending;
};

}  // namespace quorva
