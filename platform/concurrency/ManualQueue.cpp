/*
 * Holds work until a caller pumps it, with time read from a manual clock. Ready work sits in a
 * first-in, first-out deque and delayed work in a heap; promoteDueLocked moves due items from the
 * heap to the deque, and runOne takes them from there.
 */
#include "platform/concurrency/ManualQueue.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The standard heap functions put the greatest element first, so comparing with "later" puts the
// earliest deadline at the front, and the lower sequence number on a tie.
template <class Delayed>
bool later(const Delayed& a, const Delayed& b) {
    if (a.deadline != b.deadline) return a.deadline > b.deadline;
    return a.sequence > b.sequence;
}

}  // namespace

ManualQueue::ManualQueue(std::shared_ptr<ManualClock> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<ManualClock>()) {}

void ManualQueue::async(Work work) {
    std::lock_guard lock(m_mutex);
    m_ready.push_back(std::move(work));
}

void ManualQueue::asyncAfter(TimePoint deadline, Work work) {
    std::lock_guard lock(m_mutex);
    // Already due: keep its place among work submitted with async.
    if (deadline <= m_clock->now()) {
        m_ready.push_back(std::move(work));
        return;
    }
    m_delayed.push_back(Delayed{deadline, m_nextSequence++, std::move(work)});
    std::push_heap(m_delayed.begin(), m_delayed.end(), later<Delayed>);
}

TimePoint ManualQueue::now() const { return m_clock->now(); }

std::size_t ManualQueue::pendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_ready.size() + m_delayed.size();
}

// The caller must hold m_mutex. Promoted work goes behind what is already ready.
void ManualQueue::promoteDueLocked(TimePoint now) {
    while (!m_delayed.empty() && m_delayed.front().deadline <= now) {
        // Moves the earliest item to the back of the vector, where it can be taken and removed.
        std::pop_heap(m_delayed.begin(), m_delayed.end(), later<Delayed>);
        m_ready.push_back(std::move(m_delayed.back().work));
        m_delayed.pop_back();
    }
}

std::size_t ManualQueue::runOne() {
    Work work;
    {
        std::lock_guard lock(m_mutex);
        promoteDueLocked(m_clock->now());
        if (m_ready.empty()) return 0;
        work = std::move(m_ready.front());
        m_ready.pop_front();
    }
    // Runs unlocked, so the work may enqueue more on this queue. An empty item still counts as
    // run.
    if (work) work();
    return 1;
}

std::size_t ManualQueue::runUntilIdle() {
    std::size_t ran = 0;
    while (runOne() == 1) ++ran;
    return ran;
}

// With the clock at 0 and work due at 3 and 5, advance(4) stops at 3, runs the first item, then
// ends at 4 with the second still delayed. If the first item schedules work for 4, that runs too.
std::size_t ManualQueue::advance(Duration duration) {
    const TimePoint target = m_clock->now() + duration;
    std::size_t ran = runUntilIdle();
    for (;;) {
        TimePoint next;
        {
            std::lock_guard lock(m_mutex);
            if (m_delayed.empty() || m_delayed.front().deadline > target) break;
            next = m_delayed.front().deadline;
        }
        const TimePoint current = m_clock->now();
        // The clock is moved just forward: running work may already have taken it past this
        // deadline.
        if (next > current) m_clock->advance(next - current);
        ran += runUntilIdle();
    }
    const TimePoint current = m_clock->now();
    if (target > current) m_clock->advance(target - current);
    ran += runUntilIdle();
    return ran;
}

}  // namespace platform
