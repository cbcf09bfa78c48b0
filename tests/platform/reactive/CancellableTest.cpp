/*
 * Checks that a subscription ends with the Cancellable that owns it, whether that token is
 * destroyed inside a CancellableBag or overwritten by another. Counters in the sinks show what was
 * delivered.
 */
#include "platform/reactive/CancellableBag.h"
#include "platform/reactive/PassthroughSubject.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CancellableBag, Destruction_CancelsEverySubscriptionStored) {
    PassthroughSubject<int> subject;
    int received = 0;
    {
        CancellableBag bag;
        subject.sink([&](int) { ++received; }).store(bag);
        subject.sink([&](int) { ++received; }).store(bag);
        EXPECT_EQ(bag.size(), 2u);
        subject.send(1);
    }
    subject.send(2);

    // Two sinks times the one value sent while the bag lived.
    EXPECT_EQ(received, 2);
    EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(Cancellable, MoveAssignment_CancelsTheSubscriptionItReplaces) {
    PassthroughSubject<int> first;
    PassthroughSubject<int> second;
    int fromFirst = 0;
    int fromSecond = 0;
    Cancellable token = first.sink([&](int) { ++fromFirst; });

    // Assigning ends the first subscription, so only the second counter moves.
    token = second.sink([&](int) { ++fromSecond; });
    first.send(1);
    second.send(1);

    EXPECT_EQ(fromFirst, 0);
    EXPECT_EQ(fromSecond, 1);
}

}  // namespace
}  // namespace platform
