#pragma once

#include "platform/ui/Animations.h"
#include "tests/Support/QtEventLoop.h"

namespace testsupport {

// Real animations, only short: the same timers, finished signals, completions and deletions
// run as in the app, in a few milliseconds. Restores the previous setting when it goes.
class ShortAnimations {
public:
    explicit ShortAnimations(double scale = 0.02)
        : m_wasEnabled(platform::ui::Animations::areEnabled()), m_previousScale(platform::ui::Animations::durationScale()) {
        platform::ui::Animations::setEnabled(true);
        platform::ui::Animations::setDurationScale(scale);
    }
    ~ShortAnimations() {
        platform::ui::Animations::setEnabled(m_wasEnabled);
        platform::ui::Animations::setDurationScale(m_previousScale);
    }
    ShortAnimations(const ShortAnimations&) = delete;
    ShortAnimations& operator=(const ShortAnimations&) = delete;

private:
    bool m_wasEnabled;
    double m_previousScale;
};

// Runs the event loop until every running animation has ended and run its completion.
inline bool animationsAtRest() {
    return processEventsUntil([] { return platform::ui::Animations::running() == 0; });
}

}  // namespace testsupport
