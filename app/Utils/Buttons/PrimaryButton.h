#pragma once

#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"

namespace quorva {

// The filled button: a vertical brand gradient, white capitals.
class PrimaryButton : public BasePrimarySecondaryButton {
public:
    explicit PrimaryButton(QWidget* parent = nullptr);
    // Created at its final frame, so the gradient is rendered at that size.
    PrimaryButton(const QRect& frame, QWidget* parent = nullptr);

    ZNTTextStyle textStyle() const override { return ZNTTextStyle::m_14_extrabold_white; }
    void applyBackground() override;
};

}  // namespace quorva
