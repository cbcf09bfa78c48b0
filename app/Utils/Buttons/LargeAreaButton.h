#pragma once

#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"

namespace quorva {

// A button whose touch area reaches 16 points beyond its frame on every side.
class LargeAreaButton : public StyledButton {
public:
    using StyledButton::StyledButton;

    static constexpr int kMargin = 16;
    // `point` in the button's own coordinates.
    bool pointInside(const QPoint& point) const { return rect().adjusted(-kMargin, -kMargin, kMargin, kMargin).contains(point); }

protected:
    bool hitButton(const QPoint& point) const override { return pointInside(point); }
};

}  // namespace quorva
