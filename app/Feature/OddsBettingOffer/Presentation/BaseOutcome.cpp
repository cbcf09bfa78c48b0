/*
 * Paints the odds button by hand and places its two labels over the painting. What is drawn rests
 * on three values: the block's frame, the block's colour and the border's colour.
 * `updateAppearance` sets them to the resting look of the current state, an animated `setSelected`
 * moves them there step by step, and `paintEvent` only reads them. The label colours follow the
 * same state but live in the labels' palettes. The block's frame depends on the left part's
 * geometry, so it is worked out again after each layout.
 */
#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"

#include "app/Feature/OddsBettingOffer/Presentation/OutcomeBackground.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomeLabel.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/CachedTextLabel.h"
#include "app/Utils/Lists/HapticFeedback.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/OutcomeColors.h"

#include "designsystem/ZNTFontRegistry.h"
#include "platform/ui/Animations.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

namespace {

// A colour missing from the resources becomes an invalid one instead of an error.
QColor named(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor()); }

QRectF lerp(const QRectF& from, const QRectF& to, double t) {
    return {from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t,
            from.width() + (to.width() - from.width()) * t, from.height() + (to.height() - from.height()) * t};
}

QColor lerp(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t),
                            static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

}  // namespace

BaseOutcome::BaseOutcome(QWidget* parent)
    : QAbstractButton(parent),
      m_leftSideView(new QWidget(this)),
      m_outcomeLabel(new OutcomeLabel(m_leftSideView)),
      m_oddsLabel(new CachedTextLabel(this)) {
    setFocusPolicy(Qt::NoFocus);
    // At least its size hint's height, and as tall as its label's lines need in a row.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Without this flag a layout does not ask `heightForWidth`, and a wrapped label would be cut.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A virtual call in a constructor reaches this class's versions: a subclass's override of a
    // setup step does not run here.
    setupView();
}

void BaseOutcome::setupView() {
    m_borderColor = named(R::color::content_Secondary());
    setupLabels();
    // A press on the texts or the left part must reach the button; the attribute also covers the
    // left part's child, the outcome label.
    m_leftSideView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_oddsLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ZNTTextStyle BaseOutcome::outcomeTextStyle() const { return ZNTTextStyle::m_14_semibold_darkblue; }

void BaseOutcome::setupLabels() {
    // Inside a button Qt draws labels in the button-text role; theirs is the window text.
    m_outcomeLabel->setForegroundRole(QPalette::WindowText);
    m_oddsLabel->setForegroundRole(QPalette::WindowText);
    const auto [font, color] = ResourceLookup::fontAndColor(outcomeTextStyle());
    if (font) m_outcomeLabel->setFont(*font);
    m_outcomeLabel->setAlignment(Qt::AlignCenter);
    m_outcomeLabel->setWordWrap(true);
    if (const auto odds = ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::velmoraCotesHeavyItalic, 14)) {
        m_oddsLabel->setFont(*odds);
    }
    m_oddsLabel->setAlignment(Qt::AlignCenter);
    setLabelColors(false);
}

QPainterPath BaseOutcome::greenSidePath() const {
    return OutcomeBackground::slantedSide(m_leftSideView->width(), m_leftSideView->height());
}

// The block rests inside the left part, 12 points short of its right edge, and grows from there
// when selected. With a left part 80 wide at x 4, it spans 4 to 72.
QRectF BaseOutcome::restingFrame() const {
    return QRectF(m_leftSideView->geometry()).adjusted(0, 0, -12, 0);
}

void BaseOutcome::setLabelColors(bool selected) {
    // The labels fade with the button.
    const auto apply = [alpha = isEnabled() ? 1.0F : 0.2F](QLabel* label, QColor color) {
        color.setAlphaF(alpha);
        // A reused button mostly keeps its colours; a new palette would go down to the label again.
        if (label->palette().color(QPalette::Active, QPalette::WindowText) == color &&
            label->palette().color(QPalette::Disabled, QPalette::WindowText) == color) {
            return;
        }
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, color);
        label->setPalette(palette);
    };
    // Each colour depends on the selection, and its alpha on the enabled state, so this has to run
    // again when either changes.
    apply(m_outcomeLabel, outcomeLabelColor(selected));
    apply(m_oddsLabel, oddsLabelColor(selected));
}

void BaseOutcome::configure(const QString& odds, const QString& lib, std::int64_t pos, bool isValid, bool isSelected) {
    m_outcomeLabel->setText(lib);
    m_oddsLabel->setText(odds);
    m_pos = pos;
    // Before `setSelected`, which reads the enabled state for the labels' alpha.
    setEnabled(isValid);
    setSelected(isSelected, false);
    m_outcomeLabel->setObjectName(QStringLiteral("vod.evidavozide.home.bet.outcome.label.%1").arg(pos));
    m_oddsLabel->setObjectName(QStringLiteral("vod.evidavozide.home.bet.outcome.odds.%1").arg(pos));
    // A reused button often keeps its size, and so gets no resize: its parts follow the new texts.
    layoutParts();
    updateGeometry();
}

void BaseOutcome::setSelected(bool selected, bool animated) {
    m_isSelected = selected;
    for (auto* label : {m_outcomeLabel, m_oddsLabel}) {
        label->setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
    }
    // A disabled button takes its new state at once, even when an animation is asked for.
    if (!animated || !isEnabled()) {
        updateAppearance();
        return;
    }
    // Starts from what is drawn now, not from the resting look: a second tap in mid-animation
    // turns the block back from where it stands.
    const QRectF fromFrame = m_animatedFrame;
    const QRectF toFrame = selected ? QRectF(rect()) : restingFrame();
    const QColor fromBorder = m_borderColor;
    const QColor toBorder = named(selected ? R::color::content_Ternary() : R::color::content_Secondary());
    // An unselected button at rest has no block colour; the left part's own colour stands in, so
    // the block emerges from it without a jump.
    const QColor fromBlock = m_blockColor.isValid() ? m_blockColor : named(R::color::content_Secondary());
    const QColor toBlock = named(selected ? R::color::content_Ternary() : R::color::content_Secondary());
    QPointer<BaseOutcome> self(this);
    platform::ui::Animations::animate(
        this, globalDuration,
        [self, fromFrame, toFrame, fromBorder, toBorder, fromBlock, toBlock](double t) {
            if (!self) return;
            self->m_animatedFrame = lerp(fromFrame, toFrame, t);
            self->m_borderColor = lerp(fromBorder, toBorder, t);
            self->m_blockColor = lerp(fromBlock, toBlock, t);
            self->update();
        },
        QEasingCurve::InOutQuad,
        [self, selected](bool) {
            // An animation overtaken by an opposite tap must not snap the button to a resting
            // look: only one whose target is still the current state settles it.
            if (self && self->m_isSelected == selected) self->updateAppearance();
        });
    // The label colours change within the first quarter of the animation.
    setLabelColors(selected);
    // Reached on the animated path alone, so filling a row gives no haptic feedback.
    HapticFeedback::notifySuccess();
}

void BaseOutcome::updateAppearance() {
    setLabelColors(m_isSelected);
    m_borderColor = named(m_isSelected ? R::color::content_Ternary() : R::color::content_Secondary());
    // An invalid colour tells `paintEvent` to draw no block at all.
    m_blockColor = m_isSelected ? named(R::color::content_Ternary()) : QColor();
    m_animatedFrame = m_isSelected ? QRectF(rect()) : restingFrame();
    update();
}

int BaseOutcome::labelWidth(int width) const {
    // The odds keep their width; a long label gives way, down to 42 points.
    const int oddsWidth = m_oddsLabel->sizeHint().width() + 8;
    // The 18 points are the outcome label's side margins, 6 left and 12 right, as `layoutParts`
    // sets them. In a button 160 wide, with a label hint of 100 and an odds hint of 40, the label
    // wants 118 but gets 160 - 48 - 4 = 108.
    return std::max(42, std::min(m_outcomeLabel->sizeHint().width() + 18, width - oddsWidth - kInset));
}

QSize BaseOutcome::sizeHint() const {
    const int labelWidth = std::max(42, m_outcomeLabel->sizeHint().width() + 18);
    const int oddsWidth = m_oddsLabel->sizeHint().width() + 12;
    // Enough for both texts unwrapped: with hints of 100 and 40 this gives 118 + 52 + 8 = 178, a
    // width at which `labelWidth` returns the full 118.
    return {labelWidth + oddsWidth + 8, 40};
}

// A label that needs more lines makes the button taller.
int BaseOutcome::heightForWidth(int width) const {
    const int textWidth = std::max(1, labelWidth(width) - 18);
    // The 11 points are the label's margins, 5 above and 6 below, and the inset adds 4 on each
    // side. Text up to 21 high keeps the button at 40; text 34 high makes it 53.
    return std::max(40, m_outcomeLabel->heightForWidth(textWidth) + 11 + 2 * kInset);
}

void BaseOutcome::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    layoutParts();
}

void BaseOutcome::layoutParts() {
    const int height = std::max(0, this->height() - 2 * kInset);
    // The label's minimum of 42 may exceed a very narrow button, so the width is also held to the
    // space between the insets.
    m_leftSideView->setGeometry(kInset, kInset, std::min(labelWidth(width()), std::max(0, width() - 2 * kInset)), height);
    m_outcomeLabel->setGeometry(6, 5, std::max(0, m_leftSideView->width() - 18), std::max(0, height - 11));
    // `right()` of an integer rectangle is its last column, hence the + 1. The odds start 4 points
    // inside the left part: a part 108 wide at x 4 ends at 112, and the odds begin at 108.
    const int oddsLeft = m_leftSideView->geometry().right() + 1 - 4;
    m_oddsLabel->setGeometry(oddsLeft, 0, std::max(0, width() - oddsLeft), this->height());
    // Last, because the resting frame is read from the geometry just set.
    m_animatedFrame = m_isSelected ? QRectF(rect()) : restingFrame();
}

void BaseOutcome::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::EnabledChange) {
        // A new style can change the resource colours, and a change of the enabled state changes
        // the labels' alpha.
        if (event->type() != QEvent::PaletteChange) updateAppearance();
    }
}

void BaseOutcome::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled button keeps the colours of its state and is only faded.
    painter.setOpacity(isEnabled() ? 1.0 : 0.2);
    const QColor secondary = named(R::color::content_Secondary());
    const QRect side = m_leftSideView->geometry();
    const QPainterPath path = greenSidePath();
    // The standard shape goes to the shared helper; a subclass with its own `greenSidePath` has
    // that path filled instead, moved from the left part's coordinates to the button's.
    if (path == OutcomeBackground::slantedSide(side.width(), side.height())) {
        OutcomeBackground::fillSlantedSide(painter, side, secondary);
    } else {
        painter.fillPath(path.translated(side.topLeft()), secondary);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Over the left part and under the border, so that a block grown to the full button leaves the
    // border visible.
    if (m_blockColor.isValid() && !m_animatedFrame.isEmpty()) painter.fillRect(m_animatedFrame, m_blockColor);
    OutcomeBackground::drawBorder(painter, rect(), m_borderColor);
    painter.setOpacity(1.0);
}

}  // namespace quorva
