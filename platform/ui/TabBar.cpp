/*
 * Paints a row of tab buttons and reports taps on them without changing the selection itself.
 * setEntries matches the number of buttons to the entries, then refreshes their content, font and
 * colours; the owner answers a tap by calling setSelectedIndex. The bar keeps the tints and the
 * title font and pushes them to its buttons, so buttons added later get the same look. A button
 * draws from copies of its item's values, so a changed item shows after the next setEntries.
 */
#include "platform/ui/TabBar.h"

#include "platform/ui/AccessibilityIdentifier.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

namespace platform::ui {

TabBarButton::TabBarButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    m_titleFont = font();
    m_titleFont.setPointSizeF(8);
}

void TabBarButton::setItem(const TabBarItem* item, const std::string& fallbackTitle) {
    // An item's own title wins even when it is empty; the fallback serves a missing item or an
    // unset title.
    setText(QString::fromStdString(item != nullptr && item->title() ? *item->title() : fallbackTitle));
    m_image = item != nullptr ? item->image() : QIcon();
    m_selectedImage = item != nullptr ? item->selectedImage() : QIcon();
    // Kept apart from the text: a badge set to an empty string is still drawn, as a small dot.
    m_hasBadge = item != nullptr && item->badgeValue().has_value();
    m_badge = m_hasBadge ? QString::fromStdString(*item->badgeValue()) : QString();
    update();
}

void TabBarButton::setSelected(bool selected) {
    m_selected = selected;
    update();
}

void TabBarButton::setColors(QColor selected, QColor unselected) {
    m_selectedColor = selected;
    m_unselectedColor = unselected;
    update();
}

void TabBarButton::setTitleFont(QFont font) {
    m_titleFont = font;
    updateGeometry();
    update();
}

QSize TabBarButton::sizeHint() const { return {64, TabBar::standardHeight}; }

void TabBarButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_selected ? m_selectedColor : m_unselectedColor;
    // A selected tab without a selected image keeps the normal one. The colour above goes to the
    // title, not to the icon.
    const QIcon& icon = m_selected && !m_selectedImage.isNull() ? m_selectedImage : m_image;
    const QRect iconRect(width() / 2 - 12, 6, 24, 24);
    if (!icon.isNull()) icon.paint(&painter, iconRect);
    painter.setPen(color);
    // A title wider than its tab shrinks to fit rather than losing its ends.
    QFont titleFont = m_titleFont;
    const int available = width() - 4;
    // A tab 64 wide leaves 60 for the title: one that needs 80 at 8 points is drawn at 8 * 60 / 80
    // = 6 points.
    const int needed = QFontMetrics(titleFont).horizontalAdvance(text());
    if (needed > available && available > 0) {
        // A QFont is sized in pixels or in points and reports -1 for the other, so the one in use
        // is scaled. Pixel sizes are whole and stay at 1 or more.
        if (titleFont.pixelSize() > 0) {
            titleFont.setPixelSize(std::max(1, titleFont.pixelSize() * available / needed));
        } else {
            titleFont.setPointSizeF(titleFont.pointSizeF() * available / needed);
        }
    }
    painter.setFont(titleFont);
    painter.drawText(QRect(0, 32, width(), height() - 34), Qt::AlignHCenter | Qt::AlignTop, text());
    if (m_hasBadge) {
        QFont badgeFont = m_titleFont;
        badgeFont.setBold(true);
        const QFontMetrics metrics(badgeFont);
        // At least as wide as it is high, so a single digit gives a circle and a longer text a
        // pill.
        const int badgeWidth = std::max(16, metrics.horizontalAdvance(m_badge) + 8);
        const QRect badgeRect(iconRect.right() - 4, iconRect.top() - 4, m_badge.isEmpty() ? 8 : badgeWidth,
                              m_badge.isEmpty() ? 8 : 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0x3B, 0x30));
        painter.drawRoundedRect(badgeRect, badgeRect.height() / 2.0, badgeRect.height() / 2.0);
        painter.setPen(Qt::white);
        painter.setFont(badgeFont);
        painter.drawText(badgeRect, Qt::AlignCenter, m_badge);
    }
}

TabBar::TabBar(QWidget* parent) : QWidget(parent) {
    setAccessibilityIdentifier(this, "tabbar");
    setFixedHeight(standardHeight);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_titleFont = font();
    m_titleFont.setPointSizeF(8);
}

void TabBar::setEntries(const std::vector<Entry>& entries) {
    // Surplus buttons go from the end, so those that stay keep the index their tap handler
    // captured.
    while (m_buttons.size() > entries.size()) {
        delete m_buttons.back();
        m_buttons.pop_back();
    }
    while (m_buttons.size() < entries.size()) {
        auto* button = new TabBarButton(this);
        const int index = static_cast<int>(m_buttons.size());
        connect(button, &QAbstractButton::clicked, this, [this, index] { emit tabTapped(index); });
        // Equal stretch shares the width evenly between the tabs.
        m_layout->addWidget(button, 1);
        m_buttons.push_back(button);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TabBarItem* item = entries[i].item;
        // Without an identifier of its own, a tab is named by its position: "tabbar.item.0" is the
        // first.
        const std::string identifier =
            item != nullptr && !item->accessibilityIdentifier().empty() ? item->accessibilityIdentifier()
                                                                        : "tabbar.item." + std::to_string(i);
        setAccessibilityIdentifier(m_buttons[i], identifier);
        m_buttons[i]->setItem(item, entries[i].fallbackTitle);
        m_buttons[i]->setTitleFont(m_titleFont);
    }
    applyColors();
}

void TabBar::setSelectedIndex(int index) {
    // An index that matches no button, such as -1, leaves them all unselected.
    for (std::size_t i = 0; i < m_buttons.size(); ++i) m_buttons[i]->setSelected(static_cast<int>(i) == index);
}

TabBarButton* TabBar::buttonAt(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return m_buttons[static_cast<std::size_t>(index)];
}

void TabBar::setBackgroundBrush(QBrush brush) {
    m_background = std::move(brush);
    update();
}

void TabBar::setTintColor(QColor color) {
    m_tint = color;
    applyColors();
}

void TabBar::setUnselectedItemTintColor(QColor color) {
    m_unselectedTint = color;
    applyColors();
}

void TabBar::setTitleFont(QFont font) {
    m_titleFont = font;
    for (auto* button : m_buttons) button->setTitleFont(font);
}

void TabBar::applyColors() {
    for (auto* button : m_buttons) button->setColors(m_tint, m_unselectedTint);
}

void TabBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    // Drawn after the background, or the fill would cover this faint line along the top edge.
    painter.fillRect(QRect(0, 0, width(), 1), QColor(0, 0, 0, 40));
}

}  // namespace platform::ui
