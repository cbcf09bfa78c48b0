/*
 * Pins down the queue the other tests use to control order and time. Work runs only when a test
 * pumps it: runUntilIdle runs what is due without moving the clock, while advance moves the clock
 * and runs work as its deadline comes up. Entries that are already due keep submission order, and
 * later ones go by deadline, then by submission.
 */
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace platform {
namespace {

class ManualQueueTest : public ::testing::Test {
protected:
    ManualQueue m_queue;
    std::vector<std::string> m_log;

    // The name is copied into the work, as the parameter is gone by the time the queue runs it.
    Work record(std::string name) {
        return [this, name] { m_log.push_back(name); };
    }
};

TEST_F(ManualQueueTest, Async_RunsOnlyWhenPumpedInSubmissionOrder) {
    m_queue.async(record("a"));
    m_queue.async(record("b"));
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_queue.pendingCount(), 2u);

    EXPECT_EQ(m_queue.runUntilIdle(), 2u);

    EXPECT_EQ(m_log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m_queue.pendingCount(), 0u);
}

TEST_F(ManualQueueTest, RunUntilIdle_RunsWorkEnqueuedWhileRunningAfterEarlierWork) {
    m_queue.async([this] {
        m_log.push_back("outer");
        // Enqueued while "outer" runs, when "second" is already waiting, so it goes behind it.
        m_queue.async(record("nested"));
    });
    m_queue.async(record("second"));

    m_queue.runUntilIdle();

    EXPECT_EQ(m_log, (std::vector<std::string>{"outer", "second", "nested"}));
}

TEST_F(ManualQueueTest, AsyncAfter_WaitsForTheClockThenRunsInDeadlineOrder) {
    const TimePoint start = m_queue.now();
    m_queue.asyncAfter(start + 3s, record("3s"));
    m_queue.asyncAfter(start + 1s, record("1s-first"));
    m_queue.asyncAfter(start + 1s, record("1s-second"));

    // Nothing is due yet and this does not move the clock, so all three entries stay put.
    m_queue.runUntilIdle();
    EXPECT_TRUE(m_log.empty());

    m_queue.advance(999ms);
    EXPECT_TRUE(m_log.empty());

    m_queue.advance(1ms);
    EXPECT_EQ(m_log, (std::vector<std::string>{"1s-first", "1s-second"}));

    m_queue.advance(5s);
    EXPECT_EQ(m_log, (std::vector<std::string>{"1s-first", "1s-second", "3s"}));
    // The steps add up: 999ms + 1ms + 5s = 6s, although the last work ran at 3s.
    EXPECT_EQ(m_queue.now(), start + 6s);
}

TEST_F(ManualQueueTest, Advance_ClockReadsEachDeadlineWhileItsWorkRuns) {
    const TimePoint start = m_queue.now();
    std::vector<Duration> seenAt;
    auto note = [&] { seenAt.push_back(m_queue.now() - start); };
    m_queue.asyncAfter(start + 2s, note);
    m_queue.asyncAfter(start + 5s, note);
    // Scheduled by due work, still inside the advanced span.
    m_queue.asyncAfter(start + 1s, [&] {
        note();
        // Runs at 1s and schedules for 3s, between the entries at 2s and 5s. The advance must
        // therefore look for the next deadline after each piece of work, not collect the due ones
        // up front.
        m_queue.asyncAfter(m_queue.now() + 2s, note);
    });

    m_queue.advance(10s);

    EXPECT_EQ(seenAt, (std::vector<Duration>{1s, 2s, 3s, 5s}));
    EXPECT_EQ(m_queue.now() - start, 10s);
}

TEST_F(ManualQueueTest, AsyncAfter_PastDeadlineKeepsItsPlaceAmongAsyncWork) {
    m_queue.async(record("async-1"));
    // A deadline one second ago does not jump ahead of async-1; overdue counts as due now.
    m_queue.asyncAfter(m_queue.now() - 1s, record("past"));
    m_queue.asyncAfter(m_queue.now(), record("now"));
    m_queue.async(record("async-2"));

    m_queue.runUntilIdle();

    EXPECT_EQ(m_log, (std::vector<std::string>{"async-1", "past", "now", "async-2"}));
}

TEST_F(ManualQueueTest, RunUntilIdle_RunsDelayedWorkMadeDueByTheSharedClock) {
    m_queue.asyncAfter(m_queue.now() + 1s, record("late"));

    // Moving the shared clock directly runs nothing by itself, so the work is picked up by the
    // next line, a second late.
    m_queue.clock()->advance(2s);
    m_queue.runUntilIdle();

    EXPECT_EQ(m_log, (std::vector<std::string>{"late"}));
}

TEST_F(ManualQueueTest, Async_FromOtherThreadsRunsWhenPumped) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this] {
            for (int i = 0; i < 100; ++i) m_queue.async([] {});
        });
    }
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(m_queue.pendingCount(), 400u);
    EXPECT_EQ(m_queue.runUntilIdle(), 400u);
}

}  // namespace
}  // namespace platform
