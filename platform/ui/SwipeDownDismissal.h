#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>

#include <functional>

class QWidget;

namespace platform::ui {

// The interactive dismissal of a sheet: a drag down on the watched widget by at least
// `threshold` pixels calls `dismiss` when the button is released; a shorter drag does nothing.
// On the desktop the drag is a mouse drag.
class SwipeDownDismissal : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultThreshold = 80;

    SwipeDownDismissal(QWidget& watched, std::function<void()> dismiss, int threshold = defaultThreshold);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_dismiss;
    int m_threshold;
    bool m_tracking = false;
    QPoint m_start;
};

}  // namespace platform::ui
