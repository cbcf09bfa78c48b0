#include "app/Feature/OddsBettingOffer/Presentation/MoreMarketsButton.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

#include <algorithm>
#include <cstring>

namespace quorva {

namespace {

// Between the icon and the title, as the style places them when the icon comes after it.
constexpr int kIconSpacing = 2;

bool underFusion() {
    const QStyle* style = QApplication::style();
    return style != nullptr && std::strcmp(style->metaObject()->className(), "QFusionStyle") == 0;
}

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

void MoreMarketsButton::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool ownCase = underFusion() && option.features == QStyleOptionButton::Flat &&
                         option.direction == Qt::RightToLeft && (option.state & QStyle::State_Enabled) &&
                         !(option.state & (QStyle::State_Sunken | QStyle::State_On | QStyle::State_HasFocus)) &&
                         !option.icon.isNull() && plainLeftToRight(option.text);
    if (!ownCase) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The icon and the title centred together, the icon on the right.
    const QRect area = option.rect;
    const QPixmap pixmap = option.icon.pixmap(option.iconSize, drawnRatio(painter), QIcon::Normal, QIcon::Off);
    const int pixmapWidth = static_cast<int>(pixmap.width() / pixmap.devicePixelRatio());
    const int pixmapHeight = static_cast<int>(pixmap.height() / pixmap.devicePixelRatio());
    const int labelWidth = pixmapWidth + textWidth(option.fontMetrics, area, Qt::AlignVCenter | Qt::TextShowMnemonic) + 4;
    QRect iconRect(area.x() + (area.width() - labelWidth) / 2, area.y() + (area.height() - pixmapHeight) / 2,
                   pixmapWidth, pixmapHeight);
    iconRect = QStyle::visualRect(Qt::RightToLeft, area, iconRect);
    // The style sheet's background pass leaves pixmaps smoothed: an icon scaled to a denser
    // device is drawn so.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(iconRect, pixmap);
    QRect textRect = area;
    textRect.setRight(iconRect.left() - kIconSpacing);
    painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), painter.pen().widthF()));
    painter.setLayoutDirection(Qt::LeftToRight);
    m_title.draw(painter, textRect, Qt::AlignVCenter | Qt::AlignRight | Qt::TextForceLeftToRight, option.text);
}

}  // namespace quorva
