#include "app/Utils/Buttons/FilterButton.h"

#include "app/Utils/DesignSystem/ColorContrast.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>

namespace quorva {

FilterButton::FilterButton(QWidget* parent) : StyledButton(parent) {
    setup();
}

void FilterButton::setup() {
    contentEdgeInsets = QMargins(12, 0, 12, 0);
    imageTrailsTitle = true;
    updateBackgrounds();
    applyTitleStyles();
    applyShadowLook();
}

void FilterButton::applyTitleStyles() {
    const auto [font, unselectedColor] = ResourceLookup::fontAndColor(unselectedStyle);
    setTitleColor(unselectedColor, ControlState::normal);
    // White on the light blue of the dark appearance would not be legible: night there.
    const auto selectedColor = ResourceLookup::fontAndColor(selectedStyle).second;
    const auto fill = ResourceLookup::color(R::color::content_Primary_ZNT());
    const auto night = ResourceLookup::color(R::color::content_Night());
    setTitleColor(selectedColor && fill && night ? ColorContrast::legibleOn(*fill, *selectedColor, *night) : selectedColor,
                  ControlState::selected);
    if (font) {
        setTitleFont(*font);
    }
}

void FilterButton::updateBackgrounds() {
    quorva::setBackgroundColor(*this, ResourceLookup::color(R::color::background_Reverse()), ControlState::normal, kCornerRadius);
    quorva::setBackgroundColor(*this, ResourceLookup::color(R::color::content_Primary_ZNT()), ControlState::selected,
                       kCornerRadius);
}

void FilterButton::applyShadowLook() {
    m_shadow = applyShadow(*this, ResourceLookup::color(R::color::Shadow()), true, QPointF(0, 4), 0.3F, 8, 0);
}

void FilterButton::changeEvent(QEvent* event) {
    StyledButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        applyShadowLook();
        updateBackgrounds();
        // The title colours are named colours too.
        applyTitleStyles();
    }
}

// The backgrounds are images of the button's size: drawn again once it is laid out.
void FilterButton::resizeEvent(QResizeEvent* event) {
    StyledButton::resizeEvent(event);
    updateBackgrounds();
}

}  // namespace quorva
