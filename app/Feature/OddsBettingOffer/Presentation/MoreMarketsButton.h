#pragma once

#include "app/Utils/Labels/CachedText.h"

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtWidgets/QPushButton>

namespace quorva {

// An event header's more-markets title: flat, borderless, its icon after the title. It paints
// what the style sheet's push button paints, with the title's measure and layout kept between
// paints (every header repaints at each step of a scrolling list); states it does not draw
// itself (pressed, focused, disabled, a menu, a mnemonic, another style) go to QPushButton.
class MoreMarketsButton : public QPushButton {
public:
    explicit MoreMarketsButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The title's width as the style measures it, for the current text, font and size.
    int textWidth(const QFontMetrics& metrics, const QRect& rect, int flags);

    CachedText m_title;
    QString m_measuredText;
    QFont m_measuredFont;
    QSize m_measuredSize;
    int m_measuredWidth = 0;
};

}  // namespace quorva
