/*
 * Supplies the label colour and flat background of a button style, both looked up on each call.
 */
#include "app/Utils/Buttons/ZNTSecondaryButtonStyle.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>

namespace quorva {

std::optional<QColor> ZNTSecondaryButtonStyle::labelColor() const {
    return ResourceLookup::color(R::color::content_Primary_ZNT());
}

void ZNTSecondaryButtonStyle::paintBackground(QPainter& painter, const QRectF& frame) const {
    // With no colour found, nothing is filled and the label has no background.
    if (const auto background = ResourceLookup::color(R::color::background_Primary())) {
        painter.fillRect(frame, *background);
    }
}

}  // namespace quorva
