#pragma once

#include "app/Utils/Buttons/ButtonStyle.h"

namespace quorva {

// Primary-blue label on the plain primary background.
class ZNTSecondaryButtonStyle final : public ButtonStyle {
public:
    std::optional<QColor> labelColor() const override;
    void paintBackground(QPainter& painter, const QRectF& frame) const override;
};

}  // namespace quorva
