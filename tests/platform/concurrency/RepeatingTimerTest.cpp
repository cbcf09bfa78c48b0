/*
 * Records when a repeating timer ticks, as offsets from the start of the test on a manual clock.
 * Deadlines sit on a fixed grid counted from start, so a late tick does not push back the next one
 * and missed ticks merge into one. Stopping or destroying the timer ends the ticking, and a new
 * start begins a new grid.
 */
#include "platform/concurrency/ManualQueue.h"
#include "platform/concurrency/RepeatingTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace platform {
namespace {

class RepeatingTimerTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualQueue> m_queue = std::make_shared<ManualQueue>();
    TimePoint m_start = m_queue->now();
    std::vector<Duration> m_ticks;

    std::unique_ptr<RepeatingTimer> makeTimer(Duration interval) {
        // The handler writes into the fixture, so the timer must not outlive it; each test holds
        // its timer in a local.
        return std::make_unique<RepeatingTimer>(m_queue, interval, 5s,
                                                [this] { m_ticks.push_back(m_queue->now() - m_start); });
    }
};

TEST_F(RepeatingTimerTest, Start_TicksEveryIntervalOnTheGrid) {
    auto timer = makeTimer(180s);
    timer->start();
    EXPECT_TRUE(timer->isRunning());

    m_queue->advance(179s);
    EXPECT_TRUE(m_ticks.empty());
    // The clock reaches 179 + 1 + 540 = 720s, which is four intervals.
    m_queue->advance(1s + 3 * 180s);

    EXPECT_EQ(m_ticks, (std::vector<Duration>{180s, 360s, 540s, 720s}));
}

TEST_F(RepeatingTimerTest, LateTick_DoesNotShiftLaterDeadlines) {
    auto timer = makeTimer(10s);
    timer->start();

    // The queue is held up: the first tick runs 4s late.
    m_queue->clock()->advance(14s);
    m_queue->runUntilIdle();
    // From 14s to 20s. The second tick is due at 20s on the grid, not at 24s, ten seconds after
    // the late one.
    m_queue->advance(6s);

    EXPECT_EQ(m_ticks, (std::vector<Duration>{14s, 20s}));
}

TEST_F(RepeatingTimerTest, MissedTicks_AreSkippedNotBurst) {
    auto timer = makeTimer(10s);
    timer->start();

    // Passes the deadlines at 10s, 20s and 30s in one jump. Only one tick runs, at 35s, and the
    // next keeps to the grid at 40s.
    m_queue->clock()->advance(35s);
    m_queue->runUntilIdle();
    m_queue->advance(5s);

    EXPECT_EQ(m_ticks, (std::vector<Duration>{35s, 40s}));
}

TEST_F(RepeatingTimerTest, Stop_NoMoreTicksAndRestartCountsAFullIntervalFromThen) {
    auto timer = makeTimer(10s);
    timer->start();
    m_queue->advance(10s);
    timer->stop();
    EXPECT_FALSE(timer->isRunning());
    m_queue->advance(100s);
    EXPECT_EQ(m_ticks, (std::vector<Duration>{10s}));

    m_queue->advance(3s);
    // The restart comes at 10 + 100 + 3 = 113s, so the next tick is at 123s and not at 120s on the
    // old grid.
    timer->start();
    m_queue->advance(10s);

    EXPECT_EQ(m_ticks, (std::vector<Duration>{10s, 123s}));
}

TEST_F(RepeatingTimerTest, Stop_FromItsOwnHandlerEndsTicking) {
    // An optional lets the handler name the timer before it has been constructed.
    std::optional<RepeatingTimer> timer;
    int ticks = 0;
    timer.emplace(m_queue, 1s, 0s, [&] {
        // Stops from inside the tick, so the timer must not schedule itself again once the handler
        // returns.
        if (++ticks == 2) timer->stop();
    });
    timer->start();

    m_queue->advance(10s);

    EXPECT_EQ(ticks, 2);
}

TEST_F(RepeatingTimerTest, Destruction_StopsTicking) {
    auto timer = makeTimer(1s);
    timer->start();
    m_queue->advance(1s);

    timer.reset();
    m_queue->advance(10s);

    EXPECT_EQ(m_ticks, (std::vector<Duration>{1s}));
}

TEST_F(RepeatingTimerTest, Start_WhileRunningKeepsTheCurrentSchedule) {
    auto timer = makeTimer(10s);
    timer->start();
    m_queue->advance(5s);
    // A restart at 5s would move the first tick to 15s; ticks at 10s and 20s show that this call
    // changed nothing.
    timer->start();
    m_queue->advance(15s);

    EXPECT_EQ(m_ticks, (std::vector<Duration>{10s, 20s}));
}

}  // namespace
}  // namespace platform
