#pragma once

#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"

namespace quorva {

// A rounded, shadowed filter toggle with its icon to the right of its title. The screen sets
// titles and images and toggles `setSelected`: blue title on the reverse background, or
// white title on the brand colour.
class FilterButton : public StyledButton {
    Q_OBJECT

public:
    explicit FilterButton(QWidget* parent = nullptr);

    ZNTTextStyle unselectedStyle = ZNTTextStyle::m_14_semibold_blue;
    ZNTTextStyle selectedStyle = ZNTTextStyle::m_14_semibold_white;

    // The rounded backgrounds of both states, at the current size.
    void updateBackgrounds();
    void setup();
    const Shadow& shadow() const { return m_shadow; }

    static constexpr double kCornerRadius = 5;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyShadowLook();
    void applyTitleStyles();

    Shadow m_shadow;
};

}  // namespace quorva
