/*
 * Posts work to a `QtMainQueue` and then runs the Qt event loop by hand, so each test decides when
 * posted work may run. Tasks record their order, thread or time in variables that the test reads
 * afterwards. The tests cover immediate and delayed work, posts from a second thread, and a queue
 * destroyed with work pending.
 */
#include "platform/qt/QtMainQueue.h"

#include "tests/Support/QtEventLoop.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace platform {
namespace {

using testsupport::ensureApplication;
using testsupport::processEventsUntil;

class QtMainQueueTest : public ::testing::Test {
protected:
    // Runs once before the first fixture is built, so the application exists before any `m_queue`
    // does.
    static void SetUpTestSuite() { ensureApplication(); }

    QtMainQueue m_queue;
    std::vector<int> m_order;
};

TEST_F(QtMainQueueTest, Async_RunsFromTheEventLoopInOrderNeverInsideTheCall) {
    for (int i = 0; i < 5; ++i) m_queue.async([this, i] { m_order.push_back(i); });
    EXPECT_TRUE(m_order.empty());

    ASSERT_TRUE(processEventsUntil([this] { return m_order.size() == 5; }));

    EXPECT_EQ(m_order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(QtMainQueueTest, AsyncAfter_PastDeadlineRunsAsSoonAsPossibleInOrder) {
    m_queue.async([this] { m_order.push_back(0); });
    // The deadline passed a second ago. The task must neither overtake the one posted before it
    // nor fall behind the one after.
    m_queue.asyncAfter(m_queue.now() - 1s, [this] { m_order.push_back(1); });
    m_queue.async([this] { m_order.push_back(2); });
    EXPECT_TRUE(m_order.empty());

    // A single pass must be enough; waiting in a loop would hide a needless delay.
    QCoreApplication::processEvents();

    EXPECT_EQ(m_order, (std::vector<int>{0, 1, 2}));
}

TEST_F(QtMainQueueTest, AsyncAfter_RunsOnTheMainThreadNotBeforeTheDeadline) {
    const TimePoint deadline = m_queue.now() + 30ms;
    // The zero time point means "not run yet", which is what the wait below tests.
    TimePoint ranAt{};
    std::thread::id ranOn;
    m_queue.asyncAfter(deadline, [&] {
        ranAt = m_queue.now();
        ranOn = std::this_thread::get_id();
    });

    ASSERT_TRUE(processEventsUntil([&] { return ranAt != TimePoint{}; }));

    EXPECT_GE(ranAt, deadline);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(QtMainQueueTest, PostsFromAnotherThread_RunOnTheMainThreadInOrder) {
    const auto mainThread = std::this_thread::get_id();
    // Atomic because, if the queue failed, tasks could write it from another thread.
    std::atomic<bool> allOnMain{true};
    bool delayedRan = false;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            m_queue.async([&, i] {
                if (std::this_thread::get_id() != mainThread) allOnMain = false;
                m_order.push_back(i);
            });
        }
        m_queue.asyncAfter(m_queue.now() + 10ms, [&] {
            if (std::this_thread::get_id() != mainThread) allOnMain = false;
            delayedRan = true;
        });
    });
    // Joining first means all 101 posts are made before any event is processed here.
    worker.join();

    ASSERT_TRUE(processEventsUntil([&] { return m_order.size() == 100 && delayedRan; }));

    EXPECT_TRUE(allOnMain);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(m_order[i], i);
}

TEST_F(QtMainQueueTest, Destruction_DropsPendingWorkAndTimers) {
    bool ran = false;
    bool sentinelRan = false;
    {
        // The inner scope destroys the queue before the event loop gets a chance to run either
        // task. `ran` outlives it, so a task that ran after all would still have a valid flag to
        // set.
        QtMainQueue queue;
        queue.async([&] { ran = true; });
        queue.asyncAfter(queue.now() + 1ms, [&] { ran = true; });
    }
    // A later timer of a live queue: once it has run, the dropped one would have too.
    m_queue.asyncAfter(m_queue.now() + 5ms, [&] { sentinelRan = true; });

    ASSERT_TRUE(processEventsUntil([&] { return sentinelRan; }));

    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace platform
