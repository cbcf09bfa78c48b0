#pragma once

#include <QtWidgets/QWidget>

namespace quorva {

// A pop-in: a view shown centred over the window by ZNTAlertViewManager.
class ZNTAlertView : public QWidget {
public:
    using QWidget::QWidget;

    virtual double showDuration() const = 0;
    virtual double dismissDuration() const = 0;
    virtual bool isDismissWhenTouchOutside() const = 0;
};

}  // namespace quorva
