/*
 * Gives the filled button one background per state: flat colours when highlighted or disabled, and
 * a gradient image otherwise.
 */
#include "app/Utils/Buttons/PrimaryButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

// Styled here because virtual calls made in a base constructor would not reach this class's
// overrides.
PrimaryButton::PrimaryButton(QWidget* parent) : BasePrimarySecondaryButton(parent) { applyStyle(); }

PrimaryButton::PrimaryButton(const QRect& frame, QWidget* parent) : BasePrimarySecondaryButton(parent) {
    // The frame comes first because applyBackground() reads rect() for the gradient's size.
    setGeometry(frame);
    applyStyle();
}

void PrimaryButton::applyBackground() {
    const bool dark = currentAppearance() == Appearance::dark;
    quorva::setBackgroundColor(
        *this, ResourceLookup::color(dark ? R::color::background_Disabled() : R::color::background_Gradient2_start()),
        ControlState::highlighted, 0);
    quorva::setBackgroundColor(*this, ResourceLookup::color(R::color::background_Disabled()), ControlState::disabled, 0);
    const auto start = ResourceLookup::color(R::color::background_Gradient2_start());
    const auto end = ResourceLookup::color(R::color::background_Gradient2_end());
    // If a colour or the image is missing, the property keeps its previous value.
    if (start && end) {
        if (const auto image = gradientImage({*start, *end}, false, rect())) {
            setProperty("backgroundImage.normal", *image);
        }
    }
    update();
}

}  // namespace quorva
