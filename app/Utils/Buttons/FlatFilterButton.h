#pragma once

#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"

#include <optional>

namespace quorva {

// The text-and-icon trigger of a filter; icon and title take the highlight colour while pressed.
class FlatFilterButton : public StyledButton {
public:
    explicit FlatFilterButton(QWidget* parent = nullptr);

    ZNTTextStyle textStyle() const { return m_textStyle; }
    const std::optional<QColor>& highlightColor() const { return m_highlightColor; }

    void applyStyle();
    void configure(const QString& title, const std::optional<QImage>& image);

private:
    ZNTTextStyle m_textStyle;
    std::optional<QColor> m_highlightColor;
};

}  // namespace quorva
