/*
 * Keeps a two-state button in step with a child view that plays an animation. Each state has a
 * start and an end progress, and the end is where the switch rests. A click flips the state, plays
 * the new state's segment and emits valueChanged; the setters take the same fields but emit
 * nothing. Every change of state also refreshes the accessible description.
 */
#include "app/Utils/Views/ZNTAnimatedSwitch.h"

#include "app/Utils/Loaders/LottieAnimationView.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QPointer>

namespace quorva {

ZNTAnimatedSwitch::ZNTAnimatedSwitch(QWidget* parent) : ZNTAnimatedSwitch(std::nullopt, parent) {}

ZNTAnimatedSwitch::ZNTAnimatedSwitch(const std::optional<std::filesystem::path>& animation, QWidget* parent)
    : QAbstractButton(parent), m_animationView(new LottieAnimationView(this)) {
    // The view covers the whole button, so without this it would take the presses meant for the
    // button.
    m_animationView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animationView->setAnimation(animation);
    // A button for assistive technologies; the click is what a press ending inside gives.
    connect(this, &QAbstractButton::clicked, this, [this] { endTracking(); });
    // The flag already starts as false, so setIsOn would return early and leave the description
    // unset.
    setOn(false, false);
}

void ZNTAnimatedSwitch::setIsOn(bool on) {
    if (on == m_isOn) {
        return;
    }
    m_isOn = on;
    m_animationView->setCurrentProgress(on ? m_onEndProgress : m_offEndProgress);
    updateAccessibilityValue();
}

void ZNTAnimatedSwitch::setIsOn(bool on, bool animated) {
    if (on != m_isOn) {
        setOn(on, animated);
    }
}

// The flag is set before the description is updated, because that update reads it. With the
// default segments, on plays 0 to 1 and off plays 1 to 0.
void ZNTAnimatedSwitch::setOn(bool on, bool animated) {
    m_isOn = on;
    const double start = on ? m_onStartProgress : m_offStartProgress;
    const double end = on ? m_onEndProgress : m_offEndProgress;
    updateAccessibilityValue();
    if (!animated) {
        m_animationView->setCurrentProgress(end);
        return;
    }
    playSegment(start, end);
}

void ZNTAnimatedSwitch::setProgressForState(double fromProgress, double toProgress, bool forOnState) {
    if (forOnState) {
        m_onStartProgress = fromProgress;
        m_onEndProgress = toProgress;
    } else {
        m_offStartProgress = fromProgress;
        m_offEndProgress = toProgress;
    }
    m_animationView->setCurrentProgress(m_isOn ? m_onEndProgress : m_offEndProgress);
    updateAccessibilityValue();
}

void ZNTAnimatedSwitch::setAnimation(const std::optional<std::filesystem::path>& animation) {
    m_animationView->stop();
    m_animationView->setAnimation(animation);
    // The state has not changed, so this must be setOn; setIsOn would do nothing.
    setOn(m_isOn, true);
}

void ZNTAnimatedSwitch::playSegment(double from, double to) {
    // The callback may outlive the view; the guarded pointer then reads null.
    QPointer<LottieAnimationView> view(m_animationView);
    m_animationView->play(from, to, [view, to](bool finished) {
        // An interrupted play leaves the frame where it stopped.
        if (finished && view) view->setCurrentProgress(to);
    });
}

void ZNTAnimatedSwitch::endTracking() {
    const bool wasOn = m_isOn;
    // Whatever was playing stops where it is; the new segment starts from its own beginning.
    m_animationView->stop();
    // The segment belongs to the state being entered: a switch that was on plays the off segment.
    const double start = wasOn ? m_offStartProgress : m_onStartProgress;
    const double end = wasOn ? m_offEndProgress : m_onEndProgress;
    m_animationView->setCurrentProgress(start);
    m_isOn = !wasOn;
    updateAccessibilityValue();
    playSegment(start, end);
    // Emitted last, so a slot that reads isOn() already gets the new state.
    emit valueChanged();
}

void ZNTAnimatedSwitch::updateAccessibilityValue() {
    setAccessibleDescription(QString::fromStdString(m_isOn ? R::string::localizable::on() : R::string::localizable::off()));
}

void ZNTAnimatedSwitch::paintEvent(QPaintEvent*) {
    // The animation view draws the switch.
}

void ZNTAnimatedSwitch::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    m_animationView->setGeometry(rect());
}

void ZNTAnimatedSwitch::setFavoriteEventAnimation() {
    const char* name = currentAppearance() == Appearance::dark ? "dark_favorite_event" : "favorite_event";
    setAnimation(R::hostingBundle().pathForResource(name, "json"));
    // The bookmark fills up to frame 36 of 56 and empties after it: played whole, the "on"
    // state would come to rest empty.
    constexpr double onEnd = 36.0 / 56.0;
    // On runs from 0 to about 0.643 and off from there to 1, so off rests on the last frame.
    setProgressForState(0, onEnd, true);
    setProgressForState(onEnd, 1, false);
}

}  // namespace quorva
