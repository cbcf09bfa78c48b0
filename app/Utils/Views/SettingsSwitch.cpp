/*
 * Draws a two-state switch from a single position between 0 and 1, which sets both the knob's
 * place and the track's colour. A click arrives through nextCheckState and code through setOn;
 * both change the checked state first, then call slideTo to bring the position after it. The
 * checked state is therefore already final while the knob is still moving.
 */
#include "app/Utils/Views/SettingsSwitch.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace quorva {

namespace {

constexpr double kSlideSeconds = 0.2;
constexpr int kKnobInset = 2;

}  // namespace

SettingsSwitch::SettingsSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
}

void SettingsSwitch::setOn(bool on, bool animated) {
    // Setting the current state again does nothing, so a slide under way towards it is not cut
    // short.
    if (on == isChecked()) return;
    // Set without the click signals: only the player's taps are actions.
    const bool blocked = blockSignals(true);
    setChecked(on);
    // Restores the earlier value rather than false, so signals a caller had blocked stay blocked.
    blockSignals(blocked);
    slideTo(on, animated);
}

void SettingsSwitch::nextCheckState() {
    // The base class flips the checked state, so isChecked() below is already the new state.
    QAbstractButton::nextCheckState();
    slideTo(isChecked(), true);
}

void SettingsSwitch::slideTo(bool on, bool animated) {
    // Starts from where the knob is now: turned off at 0.4, it goes from 0.4 to 0 and does not
    // jump to 1 first.
    const double from = m_position;
    const double to = on ? 1 : 0;
    if (!animated) {
        m_position = to;
        update();
        return;
    }
    platform::ui::Animations::animate(this, kSlideSeconds, [this, from, to](double progress) {
        m_position = from + (to - from) * progress;
        update();
    });
}

void SettingsSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    const QColor off = ResourceLookup::color(R::color::content_Grey()).value_or(QColor(200, 200, 200));
    const QColor on = ResourceLookup::color(R::color::content_Win()).value_or(QColor(52, 199, 89));
    // Each channel is mixed by the position, so halfway through the slide the track is midway
    // between both colours.
    const QColor fill = QColor::fromRgbF(off.redF() + (on.redF() - off.redF()) * m_position,
                                         off.greenF() + (on.greenF() - off.greenF()) * m_position,
                                         off.blueF() + (on.blueF() - off.blueF()) * m_position);
    QPainterPath path;
    path.addRoundedRect(track, radius, radius);
    painter.fillPath(path, isEnabled() ? fill : fill.lighter(130));
    const double knob = track.height() - 2 * kKnobInset;
    // At 51 x 31 the track is 50 x 30 and the knob 26, which leaves 50 - 26 - 4 = 20 of travel:
    // left runs from 2.5 to 22.5, with a gap of 2 at either end.
    const double left = track.left() + kKnobInset + (track.width() - knob - 2 * kKnobInset) * m_position;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::white));
    painter.drawEllipse(QRectF(left, track.top() + kKnobInset, knob, knob));
}

}  // namespace quorva
