#pragma once

#include "platform/ui/Window.h"

#include <QtCore/QObject>

#include <functional>
#include <vector>

class QEvent;

namespace quorva {

// Holds start-up work back until the window has been drawn, so that the frame the player waits
// for does not wait for it.
class FrameWatch final : public QObject {
public:
    explicit FrameWatch(platform::ui::Window& window) : m_window(window) {}
    ~FrameWatch() override;

    // Runs `work` on the main thread just after the next paint inside the window, whatever its
    // root.
    void afterNextFrame(std::function<void()> work);

    // Runs `work` on the main thread just after the next paint inside the window while its root
    // is the tab bar.
    void afterNextTabFrame(std::function<void()> work);

    // Whether `event` paints part of the window.
    static bool isFramePaint(const platform::ui::Window& window, QObject* watched, QEvent* event);
    // Whether `event` paints part of the window while the tab bar is its root.
    static bool isTabFramePaint(const platform::ui::Window& window, QObject* watched, QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hold(std::vector<std::function<void()>>& pending, std::function<void()> work);
    void runAfterThisPaint(std::vector<std::function<void()>>& pending);

    platform::ui::Window& m_window;
    std::vector<std::function<void()>> m_pendingFrame;
    std::vector<std::function<void()>> m_pendingTabFrame;
};

}  // namespace quorva
