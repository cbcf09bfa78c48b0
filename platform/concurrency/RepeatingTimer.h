#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>

namespace platform {

// A timer that calls its handler on the queue every interval once started. Deadlines
// stay on the grid start + n * interval, so late runs do not push later ones back; ticks
// missed entirely (the queue was held up for more than an interval) are skipped, not
// fired in a burst. The tolerance is only a hint that this implementation does not use.
class RepeatingTimer {
public:
    RepeatingTimer(std::shared_ptr<DispatchQueueProtocol> queue, Duration interval,
                   Duration tolerance, Work handler);
    // Stops the timer.
    ~RepeatingTimer();

    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;

    // The first tick comes one interval after the start; starting a running timer does nothing.
    void start();
    // No tick runs after this returns when called on the timer's queue; from another
    // thread, a tick already under way may still finish.
    void stop();
    bool isRunning() const;

    Duration interval() const { return m_interval; }
    Duration tolerance() const { return m_tolerance; }

private:
    struct State;

    std::shared_ptr<DispatchQueueProtocol> m_queue;
    Duration m_interval;
    Duration m_tolerance;
    std::shared_ptr<State> m_state;
};

}  // namespace platform
