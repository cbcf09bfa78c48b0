/*
 * Checks that dispatching through the protocol interface only enqueues the work: the counter stays
 * at 0 until the queue is pumped, then reads 1.
 */
#include "platform/concurrency/ManualQueue.h"
#include "platform/concurrency/QueueDispatcher.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(QueueDispatcher, Dispatch_RunsOnTheQueueNotInsideTheCall) {
    ManualQueue queue;
    QueueDispatcher dispatcher;
    int runs = 0;

    static_cast<QueueDispatcherProtocol&>(dispatcher).dispatch(queue, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    queue.runUntilIdle();

    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace platform
