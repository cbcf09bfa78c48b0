/*
 * Keeps a brightness value and passes on the player's changes. Both setters filter their input
 * through accept(), but only playerDidChangeBrightness() queues the value to the observers.
 */
#include "platform/screen/ScreenBrightness.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Starting from 1.0 gives a defined brightness when `initial` is not a number and setBrightness()
// refuses it.
ScreenBrightness::ScreenBrightness(double initial) : m_brightness(1.0) { setBrightness(initial); }

ScreenBrightness& ScreenBrightness::main() {
    static ScreenBrightness screen;
    return screen;
}

bool ScreenBrightness::accept(double& value) {
    // Checked before the clamp, which cannot bring NaN into range. Other values are pulled in: 1.7
    // becomes 1.0.
    if (std::isnan(value)) {
        return false;
    }
    value = std::clamp(value, 0.0, 1.0);
    return true;
}

void ScreenBrightness::setBrightness(double value) {
    if (accept(value)) {
        m_brightness = value;
    }
}

void ScreenBrightness::playerDidChangeBrightness(double value) {
    if (!accept(value)) {
        return;
    }
    m_brightness = value;
    for (const auto& registration : m_observers) {
        // The registration holds the only lasting reference, so once removeObserver() erases it,
        // lock() fails in tasks still queued.
        std::weak_ptr<Observer> observer = registration.observer;
        registration.queue->async([observer, value] {
            if (auto live = observer.lock()) {
                (*live)(value);
            }
        });
    }
}

ScreenBrightness::Token ScreenBrightness::addObserver(std::shared_ptr<DispatchQueueProtocol> queue, Observer observer) {
    const Token token = m_next++;
    m_observers.push_back({token, std::move(queue), std::make_shared<Observer>(std::move(observer))});
    return token;
}

void ScreenBrightness::removeObserver(Token token) {
    std::erase_if(m_observers, [token](const Registration& registration) { return registration.token == token; });
}

}  // namespace platform
