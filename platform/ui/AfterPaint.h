#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

class QWidget;

namespace platform::ui {

// Runs `work` once, on the main thread, just after the widget's next paint has been flushed:
// what the widget shows is on screen before a long turn of the loop starts. Owned by the widget;
// deleting it first forgets the work.
class AfterPaint final : public QObject {
public:
    AfterPaint(QWidget* widget, std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_widget;
    std::function<void()> m_work;
    bool m_painted = false;
};

}  // namespace platform::ui
