/*
 * Checks a subject that remembers its last value: a new sink is called with it at once, then with
 * each value sent, until its token is cancelled or destroyed. The later tests act from inside a
 * delivery, by cancelling or sending again, and compare the exact order of calls.
 */
#include "platform/reactive/CurrentValueSubject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(CurrentValueSubject, Sink_DeliversCurrentValueAtOnceThenUpdates) {
    CurrentValueSubject<bool> subject(false);
    std::vector<bool> received;

    auto token = subject.sink([&](bool value) { received.push_back(value); });
    EXPECT_EQ(received, (std::vector<bool>{false}));

    subject.send(true);
    // Sent twice on purpose: the subject itself does not drop repeats.
    subject.send(true);

    EXPECT_EQ(received, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(subject.value());
}

TEST(CurrentValueSubject, Cancel_StopsDeliveryAndReleasesTheSubscriber) {
    CurrentValueSubject<int> subject(0);
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    int received = 0;
    auto token = subject.sink([&received, captured](int) { ++received; });
    // From here the sink's closure is the sole owner of the int, so the weak pointer expires only
    // if cancelling destroys the closure.
    captured.reset();

    token.cancel();
    subject.send(1);

    // The one call is the current value handed over by sink().
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(CurrentValueSubject, TokenDestroyed_EndsTheSubscription) {
    CurrentValueSubject<int> subject(0);
    int received = 0;
    {
        auto token = subject.sink([&](int) { ++received; });
    }
    subject.send(1);

    EXPECT_EQ(received, 1);
}

TEST(CurrentValueSubject, SubscriberCancellingItselfDuringDelivery_GetsNothingMore) {
    CurrentValueSubject<int> subject(0);
    std::vector<int> received;
    // Empty while sink() delivers 0, since the assignment follows that call; the sink therefore
    // waits for 1 before resetting it.
    std::optional<Cancellable> token;
    token = subject.sink([&](int value) {
        received.push_back(value);
        if (value == 1) token.reset();
    });

    subject.send(1);
    subject.send(2);

    EXPECT_EQ(received, (std::vector<int>{0, 1}));
}

TEST(CurrentValueSubject, SubscriberCancellingAnotherDuringDelivery_SkipsIt) {
    CurrentValueSubject<int> subject(0);
    std::vector<std::string> received;
    // Declared ahead of the sink that captures it, and assigned further down once the second
    // subscription exists.
    Cancellable second;
    auto first = subject.sink([&](int value) {
        received.push_back("first " + std::to_string(value));
        if (value == 1) second.cancel();
    });
    second = subject.sink([&](int value) { received.push_back("second " + std::to_string(value)); });

    subject.send(1);

    EXPECT_EQ(received, (std::vector<std::string>{"first 0", "second 0", "first 1"}));
}

TEST(CurrentValueSubject, SendDuringDelivery_LaterSubscribersGetOnlyTheNewest) {
    CurrentValueSubject<int> subject(0);
    std::vector<int> first;
    std::vector<int> second;
    auto clamp = subject.sink([&](int value) {
        first.push_back(value);
        // The nested send finishes first: 10 goes to both sinks, then the outer delivery of 42
        // resumes and skips the watcher, which already has something newer. The condition ends the
        // recursion, as 10 is not above 10.
        if (value > 10) subject.send(10);
    });
    auto watcher = subject.sink([&](int value) { second.push_back(value); });

    subject.send(42);

    EXPECT_EQ(first, (std::vector<int>{0, 42, 10}));
    EXPECT_EQ(second, (std::vector<int>{0, 10}));
    EXPECT_EQ(subject.value(), 10);
}

}  // namespace
}  // namespace platform
