#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QEasingCurve>
#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <functional>

class QAbstractAnimation;
class QWidget;

namespace platform::ui {

// Every animation of the UI layer goes through here, so one switch makes them all
// instant: with animations off, end values are set and completions run inside the call.
// Running animations end in a completion queued after the animation's own signals, and
// belong to no object: a completion may delete whatever it likes.
class Animations {
public:
    using Completion = std::function<void(bool finished)>;

    static void setEnabled(bool enabled);
    static bool areEnabled();
    // Multiplies every duration; tests that run real animations make them short.
    static void setDurationScale(double scale);
    static double durationScale();
    // Animations started and not yet through their completion; zero once the UI is at rest.
    static int running();

    // Durations in seconds, as the screens give them.
    static int milliseconds(double seconds);

    // Animates a Qt property of `target` to `end`; the target's death stops it (no completion).
    static void animateProperty(QObject* target, const QByteArray& property, const QVariant& end, double seconds,
                                QEasingCurve curve = QEasingCurve::InOutQuad, Completion completion = {});

    // Drives `step` with progress from 0 to 1 over the duration; `context` bounds its lifetime
    // (the completion is not called when the context dies first).
    static void animate(QObject* context, double seconds, std::function<void(double progress)> step,
                        QEasingCurve curve = QEasingCurve::InOutQuad, Completion completion = {});

    // Fades `widget` in through an opacity effect, which leaves it in the step that makes it opaque
    // rather than a turn later: Qt draws an opaque opacity effect straight onto the device with a
    // painter of its own, and an effect inside the widget (a dimmed button) then asks for a second
    // painter on that device and is not drawn. `context` as for animate.
    static void fadeIn(QWidget* widget, QObject* context, double seconds, QEasingCurve curve = QEasingCurve::InOutQuad,
                       Completion completion = {});

    // Standard duration of the layer's own transitions (push, present, table updates).
    static constexpr double transitionDuration = 0.3;

private:
    static void start(QAbstractAnimation* animation, QObject* context, Completion completion);
};

}  // namespace platform::ui
