/*
 * Runs a real worker thread and checks submission order, delayed work and what the destructor does
 * with work still queued. The tests meet the worker through promises, so a broken queue fails
 * after a bounded wait in most of them instead of hanging. Destruction runs what was already
 * submitted but drops delayed work that is not yet due.
 */
#include "platform/concurrency/SerialQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;

namespace platform {
namespace {

// Real threads: waits are on futures with a generous bound, never on sleeps.
constexpr auto kGenerous = 10s;

TEST(SerialQueue, Async_RunsInOrderOnItsOwnThread) {
    SerialQueue queue("test.serial");
    std::vector<int> order;
    std::promise<void> done;
    std::atomic<bool> allOnQueue{true};
    for (int i = 0; i < 50; ++i) {
        queue.async([&, i] {
            if (!queue.isCurrent()) allOnQueue = false;
            order.push_back(i);
        });
    }
    // Submitted last, so on a serial queue its promise means that all 50 items have run. The
    // vector can then be read here without a lock.
    queue.async([&] { done.set_value(); });

    ASSERT_EQ(done.get_future().wait_for(kGenerous), std::future_status::ready);
    EXPECT_TRUE(allOnQueue);
    EXPECT_FALSE(queue.isCurrent());
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
    EXPECT_EQ(queue.label(), "test.serial");
}

TEST(SerialQueue, AsyncAfter_RunsNotBeforeDeadlineAndInDeadlineOrder) {
    SerialQueue queue("test.delayed");
    std::mutex mutex;
    std::vector<int> order;
    std::promise<void> done;
    const TimePoint start = queue.now();
    const TimePoint later = start + 40ms;
    const TimePoint sooner = start + 20ms;
    TimePoint ranLaterAt{};
    // Submitted before the sooner one, so running second proves that the deadline decides and not
    // the submission order. Being last, it also signals the end.
    queue.asyncAfter(later, [&] {
        ranLaterAt = queue.now();
        std::lock_guard lock(mutex);
        order.push_back(2);
        done.set_value();
    });
    queue.asyncAfter(sooner, [&] {
        std::lock_guard lock(mutex);
        order.push_back(1);
    });
    queue.async([&] {
        std::lock_guard lock(mutex);
        order.push_back(0);
    });

    ASSERT_EQ(done.get_future().wait_for(kGenerous), std::future_status::ready);
    // Not before the deadline is all that can be asked of a real clock; a busy machine may run it
    // later.
    EXPECT_GE(ranLaterAt, later);
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(SerialQueue, Destructor_RunsSubmittedWorkAndDropsDelayedWork) {
    std::atomic<int> ran{0};
    std::atomic<bool> delayedRan{false};
    std::promise<void> release;
    auto gate = release.get_future().share();
    {
        SerialQueue queue("test.drain");
        // Holds the worker so the rest is still queued when the queue goes away.
        queue.async([gate] { gate.wait(); });
        for (int i = 0; i < 10; ++i) queue.async([&] { ++ran; });
        queue.asyncAfter(queue.now() + 1h, [&] { delayedRan = true; });
        // Must come before the scope ends. The destructor runs submitted work, and the first item
        // would otherwise wait on the gate forever.
        release.set_value();
    }
    // The destructor has returned by now, so all ten items must have run, while the one due in an
    // hour was dropped.
    EXPECT_EQ(ran, 10);
    EXPECT_FALSE(delayedRan);
}

TEST(SerialQueue, Destructor_FromOwnWorkItemDoesNotDeadlock) {
    auto queue = std::make_shared<SerialQueue>("test.self");
    std::promise<void> done;
    // The shared pointer is moved into the work item, so the call needs a plain pointer to reach
    // the queue.
    auto* raw = queue.get();
    raw->async([&done, queue = std::move(queue)]() mutable {
        // Destroys the queue on its own worker thread, where waiting for that thread to end would
        // never return. The promise is set only after the destructor has come back.
        queue.reset();
        done.set_value();
    });
    // Only the work item owns the queue now.
    ASSERT_EQ(done.get_future().wait_for(kGenerous), std::future_status::ready);
}

}  // namespace
}  // namespace platform
