/*
 * Draws one outcome of a grid as a small square button, with its label when unpicked and a check
 * mark when picked. configure stores the model, sets the button's state from it and decides
 * whether the change animates. The animation writes the scale and fade fields and asks for
 * repaints; paintEvent reads them while m_animating is set, and otherwise goes by isChecked().
 */
#include "app/Feature/TombraSports/Presentation/TombraSportGridOutcomeView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridFace.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Lists/HapticFeedback.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>

namespace quorva {

namespace {

using Style = TombraOutcomeUIModel::TombraOutcomeStyle;

// Without a background the square is left unfilled and what lies behind shows through.
struct Look {
    std::optional<QColor> background;
    QColor text;
    QColor check;
    QColor border;
};

// The braces follow Look's order: background, text, check, border.
Look look(Style style) {
    using TombraSportsGridColors::color;
    const QColor white = color(R::color::content_White());
    switch (style) {
        case Style::normal:
            return {std::nullopt, color(R::color::content_Reverse1()), color(R::color::content_Reverse1()),
                    color(R::color::content_Secondary())};
        case Style::winner: return {color(R::color::content_Secondary()), white, white, color(R::color::content_Secondary())};
        case Style::loser: return {color(R::color::content_Error()), white, white, color(R::color::content_Error())};
        case Style::resulted:
            return {color(R::color::background_Variant_800()), white, color(R::color::background_Variant_500()),
                    color(R::color::background_Variant_800())};
        case Style::live: return {color(R::color::content_Ternary()), white, white, color(R::color::content_Ternary())};
    }
    // Reached just for a value outside the enumerators; it keeps a return on every path.
    return {};
}

}  // namespace

TombraSportGridOutcomeView::TombraSportGridOutcomeView(QWidget* parent) : QAbstractButton(parent) {
    // A checkable button flips its own state on a click; the next configure sets it again from the
    // model, which has the last word.
    setCheckable(true);
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    setFont(TombraSportsGridFace::font(ZNTDesignSystem::ZNTFont::velmoraCotesHeavyItalic));
}

void TombraSportGridOutcomeView::configure(const TombraOutcomeUIModel& outcome) {
    // Only the same outcome of the same line changing its state animates; a view that showed
    // another outcome before is simply redrawn.
    const bool animated = m_hasShown && m_outcome.identifier == outcome.identifier && m_outcome.isSelected != outcome.isSelected &&
                          outcome.userInteractionEnabled;
    // Must follow the comparison above, which needs the previous model. That test uses the model's
    // isSelected because a click may already have flipped isChecked().
    m_outcome = outcome;
    m_hasShown = true;
    setText(QString::fromStdString(outcome.text));
    setAccessibleName(text());
    setChecked(outcome.isSelected);
    setEnabled(outcome.userInteractionEnabled);
    if (animated) {
        if (outcome.isSelected) {
            animateSelection();
        } else {
            animateDeselection();
        }
        HapticFeedback::notifySuccess();
    } else {
        // Ends a running animation: its next steps see the flag and return, so they cannot draw
        // over the new outcome.
        m_animating = false;
    }
    update();
}

// The mark grows from nothing while the label fades out.
void TombraSportGridOutcomeView::animateSelection() { animateMark(0, 1, 1, 0); }

// The mark shrinks to a tenth, not to zero; it disappears when the animation ends and the resting
// state is drawn.
void TombraSportGridOutcomeView::animateDeselection() { animateMark(1, 0.1, 0, 1); }

// The mark's picture grows or shrinks while the label fades the other way.
void TombraSportGridOutcomeView::animateMark(double scaleFrom, double scaleTo, double labelFrom, double labelTo) {
    m_animating = true;
    // The mark stays opaque throughout; its scale alone changes.
    m_imageAlpha = 1;
    m_imageScale = scaleFrom;
    m_labelAlpha = labelFrom;
    // The callbacks may run after the widget is destroyed; the QPointer is then null and they
    // return.
    QPointer<TombraSportGridOutcomeView> self(this);
    platform::ui::Animations::animate(
        this, globalDuration,
        [self, scaleFrom, scaleTo, labelFrom, labelTo](double t) {
            if (!self || !self->m_animating) return;
            // At t = 0.5 a selection has scale 0.5 and label 0.5; a deselection has scale 1 - 0.9
            // * 0.5 = 0.55 and label 0.5.
            self->m_imageScale = scaleFrom + (scaleTo - scaleFrom) * t;
            self->m_labelAlpha = labelFrom + (labelTo - labelFrom) * t;
            self->update();
        },
        QEasingCurve::InOutQuad,
        [self](bool) {
            if (!self) return;
            // From here painting goes by isChecked() again, so the end values need not be exact.
            self->m_animating = false;
            self->update();
        });
}

void TombraSportGridOutcomeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look colours = look(m_outcome.style);
    // The pen is 2 wide and centred on the frame, so an inset of 1 keeps the whole stroke inside
    // the 28 by 28 button.
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (colours.background) painter.fillRect(frame, *colours.background);
    painter.setPen(QPen(colours.border, 2));
    painter.drawRect(frame);
    // At rest a picked outcome shows the check mark instead of its label.
    const double imageAlpha = m_animating ? m_imageAlpha : (isChecked() ? 1.0 : 0.0);
    const double imageScale = m_animating ? m_imageScale : 1.0;
    const double labelAlpha = m_animating ? m_labelAlpha : (isChecked() ? 0.0 : 1.0);
    const auto image = ResourceLookup::image(R::image::tombraSportsGridSelectedOutcome(), QSize(18, 22));
    // With no picture to show, a picked outcome at rest keeps its label, as the square would
    // otherwise be blank.
    if (!image && isChecked() && !m_animating) {
        painter.setPen(colours.text);
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    if (labelAlpha > 0) {
        painter.setOpacity(labelAlpha);
        painter.setPen(colours.text);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    if (image && imageAlpha > 0 && imageScale > 0) {
        painter.setOpacity(imageAlpha);
        // Recomputing the position from the scaled size keeps the mark centred as it grows: at
        // full scale, 18 by 22 in 28 by 28 starts at (5, 3).
        const QSizeF size(18 * imageScale, 22 * imageScale);
        // The mark has its own colour, which differs from the text for the resulted style.
        painter.drawImage(QRectF(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size),
                          tintedTemplate(*image, colours.check));
    }
    painter.setOpacity(1);
}

}  // namespace quorva
