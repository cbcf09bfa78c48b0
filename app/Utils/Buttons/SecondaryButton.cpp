/*
 * Switches between an outline without a fill and a fill without an outline, as m_hasBorder says;
 * setHasBorder() applies the change at once.
 */
#include "app/Utils/Buttons/SecondaryButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

SecondaryButton::SecondaryButton(QWidget* parent) : BasePrimarySecondaryButton(parent) { applyStyle(); }

void SecondaryButton::setHasBorder(bool hasBorder) {
    m_hasBorder = hasBorder;
    applyBackground();
}

void SecondaryButton::applyBackground() {
    // Both branches set fill and border, so nothing of the other look remains.
    if (m_hasBorder) {
        setBackgroundColor(std::nullopt);
        setBorder(2, ResourceLookup::color(R::color::content_Primary_ZNT()));
    } else {
        setBackgroundColor(ResourceLookup::color(R::color::background_Reverse()));
        setBorder(0, std::nullopt);
    }
}

}  // namespace quorva
