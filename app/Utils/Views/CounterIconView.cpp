/*
 * Composes an icon and a round count badge from child widgets inside a single button. configure
 * stores the measures and tint, renders the icon, passes the count to setCount and places the
 * children; resizes repeat only the placing. The stored measures drive both sizeHint and
 * layoutParts, so the two must change together. Until configure is called the measures are zero
 * and the children have no area.
 */
#include "app/Utils/Views/CounterIconView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace quorva {
namespace {

// The round badge: background colour, 1-point white border, clipped to its radius.
class RoundBadge final : public QWidget {
public:
    using QWidget::QWidget;
    QColor fill;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = width() / 2.0;
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), radius, radius);
        painter.setClipPath(path);
        painter.fillPath(path, fill);
        // The 2-point pen is centred on the outline and the clip removes its outer half, which
        // leaves 1 point visible.
        painter.setPen(QPen(ResourceLookup::color(R::color::content_White()).value_or(QColor(Qt::white)), 2));
        painter.drawPath(path);
    }
};

}  // namespace

CounterIconView::CounterIconView(QWidget* parent)
    : QAbstractButton(parent), m_iconImageView(new QLabel(this)), m_badge(new RoundBadge(this)), m_countLabel(new ZNTLabel(m_badge)) {
    setupView();
}

void CounterIconView::setupView() {
    // A button's roles would make the labels inside draw in the button-text colour rather than
    // the colour their text style gives them.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    m_iconImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_iconImageView->setScaledContents(true);
    // This also covers the badge's children, so the count label needs no setting of its own for
    // clicks to reach the button.
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_countLabel->setTextStyle(ZNTTextStyle::m_8_bold_white);
    m_countLabel->setTextAlignment(Qt::AlignHCenter);
    m_countLabel->setWordWrap(false);
    layoutParts();
}

void CounterIconView::configure(const std::optional<QImage>& image, const std::optional<QColor>& tintColor,
                                std::optional<int> count, const std::optional<QColor>& badgeColor, double iconWidth,
                                double iconHeight, double badgeTop, double badgeTrailing, double badgeSize) {
    m_badgeTop = badgeTop;
    m_badgeTrailing = badgeTrailing;
    m_iconWidth = iconWidth;
    m_iconHeight = iconHeight;
    m_badgeSize = badgeSize;
    // The cast holds because the constructor makes m_badge a RoundBadge and nothing reassigns it.
    static_cast<RoundBadge*>(m_badge)->fill = badgeColor.value_or(QColor(Qt::transparent));
    // Without a new tint the previous one stays in force and is applied to the new image as well.
    if (tintColor) {
        m_tint = tintColor;
    }
    m_image = image;
    renderIcon();
    setCount(count);
    layoutParts();
    // The measures feed sizeHint, so a surrounding layout has to be told to ask for it again.
    updateGeometry();
}

void CounterIconView::renderIcon() {
    if (!m_image) {
        m_iconImageView->setPixmap(QPixmap());
        return;
    }
    // Works on a copy, so m_image keeps its own colours for the next rendering. SourceIn then
    // replaces the colour of the pixels but keeps their alpha, and so the icon's shape.
    QImage icon = m_image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_tint) {
        QPainter painter(&icon);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(icon.rect(), *m_tint);
    }
    m_iconImageView->setPixmap(QPixmap::fromImage(icon));
}

void CounterIconView::setCount(std::optional<int> count) {
    // No count, zero and negative numbers all hide the badge; the old text stays in the hidden
    // label.
    if (!count || *count < 1) {
        m_badge->hide();
        return;
    }
    m_countLabel->setText(QString::number(*count));
    m_badge->show();
}

QSize CounterIconView::sizeHint() const {
    // Badge at the top-right, icon at the bottom-left, offset by the two badge constants.
    const double width = std::max(m_iconWidth + m_badgeTrailing, m_badgeSize);
    // A negative badgeTop lifts the badge above the icon and adds height. A 24 by 24 icon with top
    // -4, trailing 6 and badge size 14 gives 30 by 28.
    const double height = std::max(m_iconHeight - m_badgeTop, m_badgeSize);
    return {static_cast<int>(width), static_cast<int>(height)};
}

void CounterIconView::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    layoutParts();
}

// The icon and the badge draw themselves.
void CounterIconView::paintEvent(QPaintEvent*) {}

void CounterIconView::layoutParts() {
    const int badge = static_cast<int>(m_badgeSize);
    const int iconW = static_cast<int>(m_iconWidth);
    const int iconH = static_cast<int>(m_iconHeight);
    // The icon is anchored to the bottom-left, so spare height ends up above it. With the numbers
    // from sizeHint it sits at (0, 4) and the badge at (16, 0).
    m_iconImageView->setGeometry(0, height() - iconH, iconW, iconH);
    // badge.top = icon.top + badgeTop; badge.trailing = icon.trailing + badgeTrailing
    const int badgeX = iconW + static_cast<int>(m_badgeTrailing) - badge;
    const int badgeY = height() - iconH + static_cast<int>(m_badgeTop);
    m_badge->setGeometry(badgeX, badgeY, badge, badge);
    // These coordinates are relative to the badge, the label's parent.
    m_countLabel->setGeometry(0, 0, badge, badge);
}

}  // namespace quorva
