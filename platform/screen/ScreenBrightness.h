#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The main screen's brightness, from 0 to 1, and the announcement of its changes.
// The desktop has no screen brightness of its own: the value is kept here, and a real
// backlight may be driven from here later.
//
// Only the player's changes are announced, each with the value the player chose. The app's
// own settings are not announced: a listener that saves the player's brightness must never
// take the app's full brightness for the player's choice, nor read back a value the app set
// in the meantime. Main thread only.
class ScreenBrightness {
public:
    using Token = std::uint64_t;
    using Observer = std::function<void(double brightness)>;

    explicit ScreenBrightness(double initial = 1.0);
    ScreenBrightness(const ScreenBrightness&) = delete;
    ScreenBrightness& operator=(const ScreenBrightness&) = delete;

    // The main screen's.
    static ScreenBrightness& main();

    double brightness() const { return m_brightness; }
    // The app's setting, kept within 0...1 (a value that is not a number is refused); not
    // announced.
    void setBrightness(double value);
    // A change made by the player (the system's control, the backlight keys): kept like the
    // app's, then announced to every observer on its queue.
    void playerDidChangeBrightness(double value);

    // The observer runs on `queue` after each change by the player.
    Token addObserver(std::shared_ptr<DispatchQueueProtocol> queue, Observer observer);
    // An announcement already queued for the removed observer is dropped.
    void removeObserver(Token token);
    std::size_t observerCount() const { return m_observers.size(); }

private:
    struct Registration {
        Token token;
        std::shared_ptr<DispatchQueueProtocol> queue;
        std::shared_ptr<Observer> observer;  // reset on removal; queued deliveries hold it weakly
    };
    static bool accept(double& value);

    double m_brightness;
    std::vector<Registration> m_observers;
    Token m_next = 1;
};

}  // namespace platform
