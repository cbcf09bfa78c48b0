#include "app/Feature/OddsBettingOffer/Presentation/MoreMarketsButton.h"

#include <QtCore/QEvent>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace quorva {

namespace {

// Between the icon and the title, as the style places them when the icon comes after it.
constexpr int kIconSpacing = 2;

// The ratio of the device drawn on (a grab's image, not the widget's screen), as the style takes it.
qreal drawnRatio(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr && engine->paintDevice() != nullptr ? engine->paintDevice()->devicePixelRatio()
                                                                 : painter.device()->devicePixelRatio();
}

// Left-to-right text with no mnemonic: laid out the same whichever the painter's direction.
bool plainLeftToRight(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c != u'&' && c.unicode() < 0x0590; });
}

}  // namespace

MoreMarketsButton::MoreMarketsButton(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setLayoutDirection(Qt::RightToLeft);  // the icon after the title
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
}

int MoreMarketsButton::textWidth(const QFontMetrics& metrics, const QRect& rect, int flags) {
    if (text() != m_measuredText || font() != m_measuredFont || rect.size() != m_measuredSize) {
        m_measuredWidth = metrics.boundingRect(rect, flags, text()).width();
        m_measuredText = text();
        m_measuredFont = font();
        m_measuredSize = rect.size();
    }
    return m_measuredWidth;
}

bool MoreMarketsButton::drawsItself() const {
    // What the style option would say: a flat button of no menu, not default, enabled, neither
    // pressed, checked nor focused, its icon after a plain title; the application's style asked,
    // the button's own being the style sheet's wrapper.
    return CachedText::isFusion(QApplication::style()) && isFlat() && menu() == nullptr && !isDefault() &&
           !autoDefault() && isEnabled() && !isDown() && !isChecked() && !hasFocus() &&
           layoutDirection() == Qt::RightToLeft && !icon().isNull() &&
           plainLeftToRight(text());
}

const QPixmap& MoreMarketsButton::iconPixmap(qreal ratio) {
    if (!m_iconSize) m_iconSize = iconSize();
    const QIcon icon = this->icon();
    if (icon.cacheKey() != m_pixmapKey || ratio != m_pixmapRatio || m_pixmap.isNull()) {
        m_pixmap = icon.pixmap(*m_iconSize, ratio, QIcon::Normal, QIcon::Off);
        m_pixmapKey = icon.cacheKey();
        m_pixmapRatio = ratio;
    }
    return m_pixmap;
}

void MoreMarketsButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        m_iconSize.reset();
        m_pixmap = QPixmap();
    }
}

void MoreMarketsButton::paintEvent(QPaintEvent* event) {
    if (!drawsItself()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The icon and the title centred together, the icon on the right.
    const QRect area = rect();
    const QPixmap& pixmap = iconPixmap(drawnRatio(painter));
    const int pixmapWidth = static_cast<int>(pixmap.width() / pixmap.devicePixelRatio());
    const int pixmapHeight = static_cast<int>(pixmap.height() / pixmap.devicePixelRatio());
    const int labelWidth = pixmapWidth + textWidth(fontMetrics(), area, Qt::AlignVCenter | Qt::TextShowMnemonic) + 4;
    QRect iconRect(area.x() + (area.width() - labelWidth) / 2, area.y() + (area.height() - pixmapHeight) / 2,
                   pixmapWidth, pixmapHeight);
    iconRect = QStyle::visualRect(Qt::RightToLeft, area, iconRect);
    // The style sheet's background pass leaves pixmaps smoothed: an icon scaled to a denser
    // device is drawn so.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(iconRect, pixmap);
    QRect textRect = area;
    textRect.setRight(iconRect.left() - kIconSpacing);
    painter.setPen(QPen(palette().brush(QPalette::ButtonText), painter.pen().widthF()));
    painter.setLayoutDirection(Qt::LeftToRight);
    m_title.draw(painter, textRect, Qt::AlignVCenter | Qt::AlignRight | Qt::TextForceLeftToRight, text());
}

}  // namespace quorva
