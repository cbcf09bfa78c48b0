/*
 * Paints a declarative button in a fixed order, background then label, and leaves the background
 * and the label colour to the subclasses.
 */
#include "app/Utils/Buttons/ButtonStyle.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtGui/QPainter>

namespace quorva {

QFont ButtonStyle::labelFont() const {
    return ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_bold_14);
}

void ButtonStyle::makeBody(QPainter& painter, const QRectF& frame, const QString& label) const {
    paintBackground(painter, frame);
    const auto color = labelColor();
    if (!color) {
        return;
    }
    // Keeps the label's font and pen from reaching whatever is painted next with the same painter.
    painter.save();
    painter.setFont(labelFont());
    painter.setPen(*color);
    painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, label);
    painter.restore();
}

}  // namespace quorva
