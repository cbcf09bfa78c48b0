/*
 * Follows a cancellable piece of work from submission to its run, using a manual queue so that
 * time moves only when a test advances it. Cancelling does not take the entry off the queue; it
 * empties the item, and the queue later runs it to no effect.
 */
#include "platform/concurrency/DispatchWorkItem.h"
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace platform {
namespace {

TEST(DispatchWorkItem, AsyncAfter_CancelledBeforeDeadlineNeverRuns) {
    ManualQueue queue;
    int runs = 0;
    auto item = DispatchWorkItem::asyncAfter(queue, 5s, [&] { ++runs; });

    queue.advance(4s);
    item->cancel();
    // Moves the clock from 4s to 14s, well past the 5s deadline.
    queue.advance(10s);

    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(item->isCancelled());
}

TEST(DispatchWorkItem, AsyncAfter_RunsOnceAtTheDelayFromTheQueueClock) {
    ManualQueue queue;
    int runs = 0;
    auto item = DispatchWorkItem::asyncAfter(queue, 5s, [&] { ++runs; });

    queue.advance(4999ms);
    EXPECT_EQ(runs, 0);
    queue.advance(1ms);
    EXPECT_EQ(runs, 1);
    queue.advance(1h);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(item->isCancelled());
}

TEST(DispatchWorkItem, Cancel_ReleasesWhatTheWorkCaptured) {
    ManualQueue queue;
    auto captured = std::make_shared<int>(7);
    std::weak_ptr<int> watch = captured;
    auto item = DispatchWorkItem::async(queue, [captured] { (void)captured; });
    // Leaves the work's copy as the only owner, so the weak pointer expires exactly when the work
    // is destroyed.
    captured.reset();

    item->cancel();

    // Still queued, but the work and its captures are gone.
    EXPECT_EQ(queue.pendingCount(), 1u);
    EXPECT_TRUE(watch.expired());
    queue.runUntilIdle();
}

TEST(DispatchWorkItem, Perform_WorkMayCancelItsOwnItem) {
    std::shared_ptr<DispatchWorkItem> item;
    int runs = 0;
    // Captures item by reference because it is still null while the lambda is being built.
    item = std::make_shared<DispatchWorkItem>([&] {
        ++runs;
        item->cancel();
    });

    item->perform();
    // The item was cancelled during its first run, so this call does nothing and runs stays at 1.
    item->perform();

    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace platform
