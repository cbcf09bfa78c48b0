#pragma once

#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include <QtWidgets/QLabel>

#include <optional>

namespace quorva {

// A figure that changes while stakes are typed (winnings, totals). It keeps a fixed size, wide
// enough for any figure of the length shown so far, so that a new value only stores its text
// and asks for a repaint: neither the label nor the layout around it is measured again. The
// size grows, once, when a longer figure or a new style needs more room.
class CartFigureLabel : public QLabel {
    Q_OBJECT
public:
    explicit CartFigureLabel(QWidget* parent = nullptr);

    // Plain text in an app text style, drawn against the `alignment` side of the label.
    void showFigure(const QString& text, ZNTTextStyle style, Qt::Alignment alignment);

private:
    // The widest the text can draw: its length times the widest figure character, or its
    // measure when it holds any other character.
    int widthBound(const QString& text) const;
    void reserve(const QString& text);

    std::optional<ZNTTextStyle> m_style;
    // The widest advance among the characters figures are written with, in the current style.
    int m_figureAdvance = 0;
    int m_height = 0;
    int m_width = 0;
};

}  // namespace quorva
