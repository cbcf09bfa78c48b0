/*
 * Runs timed changes on Qt's animation classes under one process-wide switch, duration scale and
 * running count. The public calls either finish at once, applying the end state and running the
 * completion before they return, or build an animation and hand it to start, which ties it to a
 * context object and launches it. fadeIn is built on animate and so takes the same two paths. The
 * switch and scale are read when a call is made, so changing them leaves animations already under
 * way as they are.
 */
#include "platform/ui/Animations.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QWidget>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QVariantAnimation>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace platform::ui {

namespace {
std::atomic<bool> g_enabled{true};
std::atomic<double> g_durationScale{1.0};
std::atomic<int> g_running{0};

// Held by whatever may still run for an animation; the last holder to go ends it.
struct RunningToken {
    RunningToken() { ++g_running; }
    ~RunningToken() { --g_running; }
    // A copy would lower the count twice after raising it once, so holders share one token through
    // a shared_ptr instead.
    RunningToken(const RunningToken&) = delete;
    RunningToken& operator=(const RunningToken&) = delete;
};
}  // namespace

void Animations::setEnabled(bool enabled) { g_enabled = enabled; }

bool Animations::areEnabled() { return g_enabled; }

void Animations::setDurationScale(double scale) { g_durationScale = scale; }

double Animations::durationScale() { return g_durationScale; }

int Animations::running() { return g_running; }

// Rounds to whole milliseconds and never returns less than 1: 0.3 s at scale 0.01 gives 3, while
// 0.0004 s at scale 1 rounds to 0 and becomes 1.
int Animations::milliseconds(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * g_durationScale * 1000.0)));
}

void Animations::animateProperty(QObject* target, const QByteArray& property, const QVariant& end, double seconds,
                                 QEasingCurve curve, Completion completion) {
    if (target == nullptr) {
        if (completion) completion(false);
        return;
    }
    if (!areEnabled() || seconds <= 0.0) {
        target->setProperty(property.constData(), end);
        if (completion) completion(true);
        return;
    }
    // No start value is set, so Qt begins from the property's value at the moment the animation
    // starts.
    auto* animation = new QPropertyAnimation(target, property);
    animation->setDuration(milliseconds(seconds));
    animation->setEndValue(end);
    animation->setEasingCurve(curve);
    start(animation, target, std::move(completion));
}

void Animations::animate(QObject* context, double seconds, std::function<void(double progress)> step,
                         QEasingCurve curve, Completion completion) {
    // Without a context nothing could bound the animation, so the step jumps to the end and the
    // completion is told false; with animations merely off it is told true.
    if (!areEnabled() || seconds <= 0.0 || context == nullptr) {
        if (step) step(1.0);
        if (completion) completion(context != nullptr);
        return;
    }
    auto* animation = new QVariantAnimation;
    animation->setDuration(milliseconds(seconds));
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(curve);
    QObject::connect(animation, &QVariantAnimation::valueChanged, context, [step = std::move(step)](const QVariant& value) {
        if (step) step(value.toDouble());
    });
    start(animation, context, std::move(completion));
}

void Animations::fadeIn(QWidget* widget, QObject* context, double seconds, QEasingCurve curve, Completion completion) {
    QPointer<QGraphicsOpacityEffect> effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0.0);
    widget->setGraphicsEffect(effect);
    // Clears the effect only while it is still the one on the widget, so a later effect set there
    // survives; a second call does nothing.
    const auto remove = [fading = QPointer<QWidget>(widget), effect] {
        if (fading && effect && fading->graphicsEffect() == effect) fading->setGraphicsEffect(nullptr);
    };
    animate(
        context, seconds,
        [effect, remove](double opacity) {
            if (opacity >= 1.0) {
                remove();
            } else if (effect) {
                effect->setOpacity(opacity);
            }
        },
        curve,
        [remove, completion = std::move(completion)](bool finished) {
            // Covers curves whose last value is below 1, where the step never removed the effect.
            remove();
            if (completion) completion(finished);
        });
}

// The animation is nobody's child and deletes itself once stopped, so a completion may free the
// context, the animated object or whatever owns them. The completion runs once `finished` has
// returned, as a queued call on the context: it does not run when the context dies first.
void Animations::start(QAbstractAnimation* animation, QObject* context, Completion completion) {
    QObject::connect(context, &QObject::destroyed, animation, &QAbstractAnimation::stop);
    auto token = std::make_shared<RunningToken>();
    // The token is captured here and again in the queued call, so the running count stays up until
    // the completion has run or been dropped with its context.
    QObject::connect(animation, &QAbstractAnimation::finished, context,
                     [context, token, completion = std::move(completion)]() mutable {
                         QMetaObject::invokeMethod(
                             context,
                             [token, completion = std::move(completion)] {
                                 if (completion) completion(true);
                             },
                             Qt::QueuedConnection);
                     });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace platform::ui
