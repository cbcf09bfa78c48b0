#pragma once

#include "app/Utils/Buttons/ButtonStyle.h"

namespace quorva {

// White label on the vertical brand gradient 2.
class ZNTPrimaryButtonStyle final : public ButtonStyle {
public:
    std::optional<QColor> labelColor() const override;
    void paintBackground(QPainter& painter, const QRectF& frame) const override;
};

}  // namespace quorva
