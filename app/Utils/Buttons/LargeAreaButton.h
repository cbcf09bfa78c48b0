#pragma once

#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"

#include <QtCore/QPointer>

namespace quorva {

// A button whose touch area reaches 16 points beyond its frame on every side. Qt hands a
// click outside the frame to the widget under it, so the button watches its parent and takes
// the presses that land in its margin (a sibling under the point that takes the press keeps it).
class LargeAreaButton : public StyledButton {
public:
    explicit LargeAreaButton(QWidget* parent = nullptr);

    static constexpr int kMargin = 16;
    // `point` in the button's own coordinates.
    bool pointInside(const QPoint& point) const { return rect().adjusted(-kMargin, -kMargin, kMargin, kMargin).contains(point); }

protected:
    bool hitButton(const QPoint& point) const override { return pointInside(point); }
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchParent();

    QPointer<QWidget> m_watched;
    bool m_tracking = false;  // a press in the margin was taken; its moves and release follow
};

}  // namespace quorva
