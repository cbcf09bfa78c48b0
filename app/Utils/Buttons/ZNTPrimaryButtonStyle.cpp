/*
 * Supplies the label colour and gradient of a button style, looking the colour up on each call and
 * keeping no state.
 */
#include "app/Utils/Buttons/ZNTPrimaryButtonStyle.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

std::optional<QColor> ZNTPrimaryButtonStyle::labelColor() const {
    return ResourceLookup::color(R::color::content_White());
}

void ZNTPrimaryButtonStyle::paintBackground(QPainter& painter, const QRectF& frame) const {
    // If the gradient cannot be applied, the frame is left unpainted.
    GradientLayer layer;
    // Top to bottom, the layer's default direction.
    if (layer.applyBackgroundGradient2()) {
        layer.paint(painter, frame);
    }
}

}  // namespace quorva
