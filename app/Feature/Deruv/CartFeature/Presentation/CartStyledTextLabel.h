#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"

#include <QtWidgets/QLabel>

#include <optional>

namespace quorva {

// A label showing styled runs, some of which sit above or below the line's baseline (a score
// lowered beside its label, a chrono raised beside the score), which the toolkit's rich text
// cannot say: a line that fits is drawn run by run on one baseline. Its text stays the runs'
// rich text, so it reads and measures as any label.
class CartStyledTextLabel final : public QLabel {
public:
    explicit CartStyledTextLabel(QWidget* parent = nullptr);

    void setStyledText(const CartStyledText& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<CartStyledText> m_styledText;
};

}  // namespace quorva
