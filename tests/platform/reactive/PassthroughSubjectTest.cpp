/*
 * Checks a subject that keeps no value: a sink receives what is sent after it subscribed, repeats
 * included. Sending and subscribing from several threads at once must lose nothing for a steady
 * subscriber. A publisher taken from the subject stays usable once the subject is gone.
 */
#include "platform/reactive/PassthroughSubject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(PassthroughSubject, ConcurrentSendsAndSubscriptions_SteadySubscriberGetsEveryValue) {
    PassthroughSubject<int> subject;
    // Atomic because the sink is called from four sending threads at once.
    std::atomic<int> received{0};
    auto steady = subject.sink([&](int) { ++received; });

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) subject.send(i);
        });
    }
    // Subscriptions come and go while the values flow.
    threads.emplace_back([&] {
        for (int i = 0; i < 500; ++i) {
            // The token dies at the end of each turn, so this thread subscribes and cancels 500
            // times.
            auto churn = subject.sink([](int) {});
        }
    });
    for (auto& thread : threads) thread.join();

    // Four threads times 500 values; the one subscriber left is the steady one.
    EXPECT_EQ(received.load(), 2000);
    EXPECT_EQ(subject.subscriberCount(), 1u);
}

TEST(PassthroughSubject, Sink_GetsOnlyValuesSentAfterSubscribing) {
    PassthroughSubject<std::string> subject;
    subject.send("before");
    std::vector<std::string> received;

    auto token = subject.sink([&](const std::string& value) { received.push_back(value); });
    subject.send("a");
    subject.send("a");

    EXPECT_EQ(received, (std::vector<std::string>{"a", "a"}));
}

TEST(PassthroughSubject, SubscriberAddedDuringDelivery_WaitsForTheNextValue) {
    PassthroughSubject<int> subject;
    std::vector<int> late;
    Cancellable lateToken;
    auto first = subject.sink([&](int) {
        // The check keeps the second delivery from subscribing again. The sink added while 1 is
        // being delivered misses that value and starts with 2.
        if (!lateToken.isActive()) lateToken = subject.sink([&](int value) { late.push_back(value); });
    });

    subject.send(1);
    subject.send(2);

    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(PassthroughSubject, Publisher_OutlivesTheSubject) {
    std::optional<Publisher<int>> publisher;
    std::vector<int> received;
    Cancellable token;
    {
        PassthroughSubject<int> subject;
        publisher = subject.publisher();
        token = publisher->sink([&](int value) { received.push_back(value); });
        subject.send(1);
    }
    // Subscribing through a publisher whose subject no longer exists must be harmless; no value
    // can come from it.
    auto another = publisher->sink([](int) {});

    EXPECT_EQ(received, (std::vector<int>{1}));
}

}  // namespace
}  // namespace platform
