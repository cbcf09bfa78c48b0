#pragma once

#include "app/Utils/Labels/CachedText.h"

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>

#include <optional>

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
    void changeEvent(QEvent* event) override;

private:
    // Whether the paint is one this button draws itself.
    bool drawsItself() const;
    // The icon as the style takes it, kept while the icon, its size and the ratio stay.
    const QPixmap& iconPixmap(qreal ratio);

    // The title's width as the style measures it, for the current text, font and size.
    int textWidth(const QFontMetrics& metrics, const QRect& rect, int flags);

    CachedText m_title;
    // The style sheet's icon size, asked of the style once per style (the button sets none).
    std::optional<QSize> m_iconSize;
    QPixmap m_pixmap;
    qint64 m_pixmapKey = 0;
    qreal m_pixmapRatio = 0;
    QString m_measuredText;
    QFont m_measuredFont;
    QSize m_measuredSize;
    int m_measuredWidth = 0;
};

}  // namespace quorva
