/*
 * Paints and lays out a round button whose look is driven from outside by a count and by odds with
 * their icon size, position and opacity. Colour state is computed in updateColors and only read by
 * paintEvent, while geometry goes through layoutContent and setBadgeScale, so resizing and
 * animation steps share the same placement code. The badge runs its own animations; the icon and
 * odds move only as the caller supplies intermediate values.
 */
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/CartButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/ZNTFontRegistry.h"
#include "platform/ui/Animations.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

// A colour that can't be resolved falls back to gray, so painting always has a usable brush.
QColor color(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::gray)); }

// Two concentric discs, a white rim around the coloured one, drawn at the badge's size.
class BadgeView final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF bounds = rect();
        // The rim grows with the badge: 2 wide at its normal width of 20, and 4 when the pop
        // doubles it to 40.
        const double rim = 2.0 * bounds.width() / CartButton::badgeSize;
        painter.setBrush(color(R::color::content_White()));
        painter.drawEllipse(bounds);
        painter.setBrush(color(R::color::content_Ternary()));
        painter.drawEllipse(bounds.adjusted(rim, rim, -rim, -rim));
    }
};

}  // namespace

CartButton::CartButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName("ror.ozerezuzora.ravaz.fabbutton");
    setCursor(Qt::PointingHandCursor);
    resize(68, 68);

    m_icon = new QLabel(this);
    // Children would otherwise take the mouse presses meant for the button; the odds label and the
    // badge are set the same way.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon->setScaledContents(true);
    if (const auto image = ResourceLookup::image(R::image::deruvFloatingButtonIcon(), QSize(60, 60))) {
        m_icon->setPixmap(QPixmap::fromImage(*image));
    }

    m_oddsLabel = new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_bold_14, color(R::color::content_White()), false, this);
    m_oddsLabel->setObjectName("ror.ozerezuzora.ravaz.fabbutton.oddsLabel");
    m_oddsLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_oddsLabel->setTextAlignment(Qt::AlignCenter);
    m_oddsLabel->hide();

    m_badge = new BadgeView(this);
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_countLabel = new QLabel(m_badge);
    m_countLabel->setObjectName("ror.ozerezuzora.ravaz.fabbutton.countLabel");
    m_countLabel->setAlignment(Qt::AlignCenter);
    if (const auto font = ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::montserratBold, 11)) {
        m_countLabel->setFont(*font);
    }
    QPalette palette = m_countLabel->palette();
    palette.setColor(QPalette::WindowText, color(R::color::content_White()));
    m_countLabel->setPalette(palette);
    m_badge->hide();

    connect(this, &QAbstractButton::pressed, this, &CartButton::updateColors);
    connect(this, &QAbstractButton::released, this, &CartButton::updateColors);
    layoutContent();
    setBadgeScale(0.1);
    updateColors();
}

// isVisibleTo ignores whether the button itself is on screen, so this reports the badge's own show
// or hide state even before the window appears.
bool CartButton::isBadgeVisible() const { return m_badge->isVisibleTo(this); }

void CartButton::updateColors() {
    const bool dark = currentAppearance() == Appearance::dark;
    m_gradientShown = false;
    // Pressed is tested first and wins over enabled. The gradient is left for one case only:
    // enabled, not pressed and in light appearance.
    if (isDown()) {
        m_faceColor = color(dark ? R::color::background_Disabled() : R::color::background_Gradient2_start());
    } else if (isEnabled()) {
        m_faceColor = color(R::color::content_Primary_ZNT());
        m_gradientShown = !dark;
    } else {
        m_faceColor = color(R::color::background_Disabled());
    }
    update();
}

void CartButton::updateBadge(std::int64_t count) {
    if (count != 0) {
        m_countLabel->setText(QString::number(count));
        m_badge->show();
        // A two-step pop: the badge grows from its current scale to 2, then settles at 1. The
        // first count starts from 0.1, a later one from wherever the badge stands.
        animateBadge(2.0, [this] { animateBadge(1.0, {}); });
    } else {
        // Hiding waits for the shrink to end, otherwise the badge would vanish at once.
        animateBadge(0.1, [this] { m_badge->hide(); });
    }
}

void CartButton::animateBadge(double to, std::function<void()> then) {
    // A count that changes again mid-way wins: the earlier animation stops and its completion
    // (the hide of a count gone to 0) never runs over the newer count.
    delete m_badgeAnimation.data();
    auto* animation = new QObject(this);
    m_badgeAnimation = animation;
    const double from = m_badgeScale;
    platform::ui::Animations::animate(
        animation, 0.2, [this, from, to](double progress) { setBadgeScale(from + (to - from) * progress); },
        QEasingCurve::InOutQuad, [this, animation, then = std::move(then)](bool) {
            // The pointer is cleared before the follow-up runs, because a follow-up that calls
            // animateBadge would otherwise delete this context inside its own callback. That is
            // also why the context is released with deleteLater.
            if (m_badgeAnimation == animation) m_badgeAnimation = nullptr;
            animation->deleteLater();
            if (then) then();
        });
}

void CartButton::setBadgeScale(double scale) {
    m_badgeScale = scale;
    // Scaled about the centre of its place at the top-right corner.
    const double side = badgeSize * scale;
    // In a button 68 wide the centre is (58, 10). Scale 1 gives a 20 by 20 square at (48, 0), and
    // scale 2 a 40 by 40 one at (38, -10).
    const QPointF centre(width() - badgeSize / 2.0, badgeSize / 2.0);
    m_badge->setGeometry(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side).toAlignedRect());
    // Read after the badge is resized, so the label fills the new square and the count stays
    // centred; its font doesn't scale.
    m_countLabel->setGeometry(m_badge->rect());
}

void CartButton::updateAppearance(const std::optional<QString>& odds, double iconSize, double iconTop, double oddsAlpha) {
    m_iconSize = iconSize;
    m_iconTop = iconTop;
    m_oddsAlpha = oddsAlpha;
    // Without odds the previous text and font remain, so the label still has something to show
    // while it fades out.
    if (odds) {
        m_oddsLabel->setText(*odds);
        // The text shrinks to fit the label's width.
        QFont font = ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_bold_14);
        // Starts from the full style size at each call, so a shorter text regains its size. It
        // steps down by half a point until the text fits 48 or the size reaches 6, where a very
        // long text may still be wider.
        while (font.pointSizeF() > 6 && QFontMetricsF(font).horizontalAdvance(*odds) > 48) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
        }
        m_oddsLabel->setFont(font);
    }
    // The label fades through its text colour; fully faded, it is hidden.
    QColor white = color(R::color::content_White());
    white.setAlphaF(static_cast<float>(std::clamp(oddsAlpha, 0.0, 1.0)));
    m_oddsLabel->setTextColor(white);
    m_oddsLabel->setVisible(oddsAlpha > 0);
    // Comes after the font change because the label's height is taken from its font.
    layoutContent();
}

void CartButton::layoutContent() {
    const int side = static_cast<int>(std::lround(m_iconSize));
    // At width 68, a size of 30 puts the icon's left edge at 19 and a size of 20 puts it at 24, so
    // it stays centred as it shrinks.
    const QRect icon((width() - side) / 2, static_cast<int>(std::lround(m_iconTop)), side, side);
    m_icon->setGeometry(icon);
    // 48 wide, its bottom 13 above the button's; as tall as its font's line (16 cut the text),
    // which still leaves it under the shrunk icon.
    const int oddsHeight = std::max(16, static_cast<int>(std::ceil(QFontMetricsF(m_oddsLabel->font()).height())));
    // With height 68 and a line height of 18, the label's top is 68 - 13 - 18 = 37, below a
    // 20-high icon placed at 14, which ends at 34.
    m_oddsLabel->setGeometry((width() - 48) / 2, height() - 13 - oddsHeight, 48, oddsHeight);
    // The badge's place depends on the button's width, so it is recomputed at its current scale,
    // even in the middle of an animation.
    setBadgeScale(m_badgeScale);
    m_badge->raise();
}

void CartButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    layoutContent();
}

void CartButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // These changes can alter the face without a press. updateColors touches neither the palette
    // nor the enabled state, so it can't trigger this handler again.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        updateColors();
    }
}

void CartButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF bounds = rect();
    painter.setBrush(color(R::color::content_White()));
    painter.drawEllipse(bounds);
    // Insetting by 3 on each side leaves the white disc visible as a ring: a 68-wide button has a
    // 62-wide face.
    const QRectF face = bounds.adjusted(borderSize, borderSize, -borderSize, -borderSize);
    painter.setBrush(m_faceColor);
    painter.drawEllipse(face);
    if (m_gradientShown) {
        GradientLayer gradient;
        // If the gradient can't be applied, the plain face already drawn remains. The clip keeps
        // the gradient off the ring.
        if (gradient.applyBackgroundGradient2()) {
            QPainterPath circle;
            circle.addEllipse(face);
            painter.setClipPath(circle);
            gradient.paint(painter, face);
        }
    }
}

}  // namespace quorva
