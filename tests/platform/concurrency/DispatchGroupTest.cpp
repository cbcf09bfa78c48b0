/*
 * Counts tasks in and out of a group and checks when its notification reaches the queue. Reaching
 * zero only posts the callback, so each test pumps the manual queue before expecting it to have
 * run. A registration is used up by the round it fires in.
 */
#include "platform/concurrency/DispatchGroup.h"
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

class DispatchGroupTest : public ::testing::Test {
protected:
    ManualQueue m_queue;
    DispatchGroup m_group;
    int m_notified = 0;
};

TEST_F(DispatchGroupTest, Notify_RunsOnQueueOnceLastTaskLeaves) {
    m_group.enter();
    m_group.enter();
    m_group.notify(m_queue, [this] { ++m_notified; });

    // Two enters and one leave keep the count at one, so nothing is posted yet.
    m_group.leave();
    m_queue.runUntilIdle();
    EXPECT_EQ(m_notified, 0);

    m_group.leave();
    EXPECT_EQ(m_notified, 0) << "posted, not run inside leave";
    m_queue.runUntilIdle();
    EXPECT_EQ(m_notified, 1);

    // A later round does not run the earlier registration again.
    m_group.enter();
    m_group.leave();
    m_queue.runUntilIdle();
    EXPECT_EQ(m_notified, 1);
}

TEST_F(DispatchGroupTest, Notify_WhenAlreadyEmptyIsPostedAtOnce) {
    m_group.notify(m_queue, [this] { ++m_notified; });

    EXPECT_EQ(m_notified, 0);
    m_queue.runUntilIdle();
    EXPECT_EQ(m_notified, 1);
}

TEST_F(DispatchGroupTest, Leave_FromManyThreadsNotifiesExactlyOnce) {
    constexpr int kTasks = 64;
    // All 64 enters happen before any thread starts. Were they mixed with the leaves, the count
    // could touch zero early and notify too soon.
    for (int i = 0; i < kTasks; ++i) m_group.enter();
    m_group.notify(m_queue, [this] { ++m_notified; });

    std::vector<std::thread> threads;
    for (int i = 0; i < kTasks; ++i) threads.emplace_back([this] { m_group.leave(); });
    for (auto& thread : threads) thread.join();
    m_queue.runUntilIdle();

    EXPECT_EQ(m_notified, 1);
    EXPECT_EQ(m_group.count(), 0u);
}

}  // namespace
}  // namespace platform
