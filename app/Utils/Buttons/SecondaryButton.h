/*
 * Supplies a text style and a background through the base class's virtual methods.
 */
#pragma once

#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"

namespace quorva {

// The light button, optionally outlined.
class SecondaryButton : public BasePrimarySecondaryButton {
public:
    explicit SecondaryButton(QWidget* parent = nullptr);

    ZNTTextStyle textStyle() const override { return ZNTTextStyle::m_14_extrabold_blue; }
    void applyBackground() override;

    bool hasBorder() const { return m_hasBorder; }
    void setHasBorder(bool hasBorder);

private:
    // Starts filled; change it through setHasBorder(), which also reapplies the background.
    bool m_hasBorder = false;
};

}  // namespace quorva
