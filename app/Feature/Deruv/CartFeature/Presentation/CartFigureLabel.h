#pragma once

#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

// A figure that changes while stakes are typed (winnings, totals). It draws its own line of
// text and keeps a fixed size, wide enough for any figure of the length shown so far, so that a
// new value only stores its text and asks for a repaint: nothing is measured or laid out again.
// The size grows, once, when a longer figure or a new style needs more room.
class CartFigureLabel : public QWidget {
    Q_OBJECT
public:
    explicit CartFigureLabel(QWidget* parent = nullptr);

    // Plain text in an app text style, drawn against the `alignment` side of the label.
    void showFigure(const QString& text, ZNTTextStyle style, Qt::Alignment alignment);
    const QString& text() const { return m_text; }

    QSize sizeHint() const override { return {m_width, m_height}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The widest the text can draw: its length times the widest figure character, or its
    // measure when it holds any other character.
    int widthBound(const QString& text) const;
    void reserve(const QString& text);

    QString m_text;
    std::optional<ZNTTextStyle> m_style;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The widest advance among the characters figures are written with, in the current style.
    int m_figureAdvance = 0;
    int m_height = 0;
    int m_width = 0;
};

}  // namespace quorva
