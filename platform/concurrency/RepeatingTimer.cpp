/*
 * Repeats a handler by letting each tick schedule the next one on the queue. The timer and its
 * ticks share one State under a mutex: a start opens a new generation and schedules the first
 * deadline, and a tick goes on only while the timer runs under that same generation. Ticks hold
 * the state weakly, so one still waiting on the queue does nothing once the timer is gone.
 */
#include "platform/concurrency/RepeatingTimer.h"

#include <cassert>
#include <cstdint>
#include <mutex>
#include <utility>

namespace platform {

struct RepeatingTimer::State {
    std::mutex mutex;
    std::shared_ptr<DispatchQueueProtocol> queue;
    Duration interval;
    Work handler;
    bool running = false;
    // Bumped by every start and stop, so ticks scheduled by an earlier run are ignored.
    std::uint64_t generation = 0;
    TimePoint deadline{};

    static void schedule(const std::shared_ptr<State>& state, TimePoint deadline,
                         std::uint64_t generation) {
        std::weak_ptr<State> weak = state;
        state->queue->asyncAfter(deadline, [weak, generation] { tick(weak, generation); });
    }

    static void tick(const std::weak_ptr<State>& weak, std::uint64_t generation) {
        auto state = weak.lock();
        if (!state) return;
        Work handler;
        {
            std::lock_guard lock(state->mutex);
            if (!state->running || state->generation != generation) return;
            const TimePoint now = state->queue->now();
            TimePoint next = state->deadline + state->interval;
            if (next <= now) {
                // With an interval of 10, a deadline of 100 and a late tick at 135, next is 110,
                // missed is 25 / 10 + 1 = 3, and next becomes 140, the first grid point after now.
                const auto missed = (now - next) / state->interval + 1;
                next += missed * state->interval;
            }
            state->deadline = next;
            // Scheduled before the handler runs so that the handler may stop the timer.
            schedule(state, next, generation);
            // Copied so that it runs with the mutex released: a handler that calls stop would
            // otherwise lock the same mutex twice.
            handler = state->handler;
        }
        if (handler) handler();
    }
};

RepeatingTimer::RepeatingTimer(std::shared_ptr<DispatchQueueProtocol> queue, Duration interval,
                               Duration tolerance, Work handler)
    : m_queue(std::move(queue)),
      m_interval(interval),
      m_tolerance(tolerance),
      m_state(std::make_shared<State>()) {
    assert(m_queue && "RepeatingTimer needs a queue");
    assert(interval > Duration::zero() && "RepeatingTimer needs a positive interval");
    m_state->queue = m_queue;
    // Where asserts are compiled out, an interval of zero or less becomes one nanosecond, as tick
    // divides by it.
    m_state->interval = interval > Duration::zero() ? interval : Duration(1);
    m_state->handler = std::move(handler);
}

RepeatingTimer::~RepeatingTimer() { stop(); }

void RepeatingTimer::start() {
    std::lock_guard lock(m_state->mutex);
    if (m_state->running) return;
    m_state->running = true;
    ++m_state->generation;
    m_state->deadline = m_queue->now() + m_state->interval;
    State::schedule(m_state, m_state->deadline, m_state->generation);
}

void RepeatingTimer::stop() {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->running) return;
    m_state->running = false;
    ++m_state->generation;
}

bool RepeatingTimer::isRunning() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->running;
}

}  // namespace platform
