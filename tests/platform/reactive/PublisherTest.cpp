/*
 * Checks the operators that build one publisher from another. A chain does nothing until sink()
 * subscribes, and each sink gets its own operator state. The first tests deliver within send() or
 * sink(); those on QueuedOperatorTest pass through a ManualQueue, where time moves when the test
 * calls advance() and runUntilIdle() runs what is already due. Most tests collect values in a
 * Recorder and compare the whole list, so an extra or misplaced delivery fails too.
 */
#include "platform/concurrency/ManualQueue.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "platform/reactive/PassthroughSubject.h"
#include "platform/reactive/Publisher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace platform {
namespace {

template <class T>
struct Recorder {
    std::vector<T> values;
    // The returned function holds a pointer to this recorder, so the recorder must stay in place
    // and outlive the subscription. The tests declare it before the token, which is then destroyed
    // first.
    std::function<void(const T&)> sink() {
        return [this](const T& value) { values.push_back(value); };
    }
};

TEST(Publisher, MapFilterRemoveDuplicates_ChainAndEachSinkHasItsOwnState) {
    PassthroughSubject<int> subject;
    auto chain = subject.publisher()
                     .filter([](const int& value) { return value >= 0; })
                     .map([](const int& value) { return std::to_string(value / 10); })
                     .removeDuplicates();
    Recorder<std::string> first;
    auto firstToken = chain.sink(first.sink());

    // Traced: 1 gives "0", 5 gives "0" again and is dropped, -3 is filtered out, 12 gives "1", 19
    // repeats it, 3 gives "0" and the last 3 repeats that. A repeat is judged against the previous
    // value, so "0" may come back after "1".
    for (int value : {1, 5, -3, 12, 19, 3, 3}) subject.send(value);
    Recorder<std::string> second;
    auto secondToken = chain.sink(second.sink());
    // Gives "0", a repeat for the first sink but the very first value for the second.
    subject.send(4);

    EXPECT_EQ(first.values, (std::vector<std::string>{"0", "1", "0"}));
    // A new subscription starts without a last value.
    EXPECT_EQ(second.values, (std::vector<std::string>{"0"}));
}

TEST(Publisher, RemoveDuplicates_WithPredicate) {
    CurrentValueSubject<std::pair<int, std::string>> subject({1, "a"});
    Recorder<std::pair<int, std::string>> recorder;
    auto token = subject.publisher()
                     .removeDuplicates([](const auto& a, const auto& b) { return a.first == b.first; })
                     .sink(recorder.sink());

    // Dropped although the text differs, because the predicate looks at the number alone. The pair
    // {1, "a"} was already delivered at subscription.
    subject.send({1, "b"});
    subject.send({2, "c"});

    ASSERT_EQ(recorder.values.size(), 2u);
    EXPECT_EQ(recorder.values[1].second, "c");
}

TEST(Publisher, CombineLatest_EmitsOnceBothSidesHaveAValueThenOnEitherChange) {
    PassthroughSubject<int> lists;
    CurrentValueSubject<std::string> filter("all");
    Recorder<std::pair<int, std::string>> recorder;
    auto token = combineLatest(lists.publisher(), filter.publisher()).sink(recorder.sink());
    // The filter side has its current value already, but a pair needs both sides.
    EXPECT_TRUE(recorder.values.empty());

    lists.send(1);
    filter.send("won");
    lists.send(2);

    using P = std::pair<int, std::string>;
    // Each change is paired with the latest value of the other side, so "won" goes out again with
    // 2.
    EXPECT_EQ(recorder.values, (std::vector<P>{{1, "all"}, {1, "won"}, {2, "won"}}));
}

TEST(Publisher, CombineLatest_TwoCurrentValuesEmitOnceAtSubscription) {
    CurrentValueSubject<bool> offer(false);
    CurrentValueSubject<bool> results(true);
    Recorder<std::pair<bool, bool>> recorder;

    // Subscribing brings in both current values one after the other. The first to arrive has no
    // partner yet, so a single pair results, not two.
    auto token = offer.publisher().combineLatest(results.publisher()).sink(recorder.sink());

    EXPECT_EQ(recorder.values, (std::vector<std::pair<bool, bool>>{{false, true}}));
}

TEST(Publisher, CombineLatest_CancelEndsBothUpstreamSubscriptions) {
    PassthroughSubject<int> a;
    PassthroughSubject<int> b;
    auto token = a.publisher().combineLatest(b.publisher()).sink([](const auto&) {});
    // One token stands for two upstream subscriptions, one on each side.
    EXPECT_EQ(a.subscriberCount() + b.subscriberCount(), 2u);

    token.cancel();

    EXPECT_EQ(a.subscriberCount() + b.subscriberCount(), 0u);
}

TEST(Publisher, JustAndPrepend_DeliverAtSubscription) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder;
    // Both chains feed the same recorder, so the order of the list is the order of subscription: 7
    // from the first, then the prepended 0, then the value sent.
    auto justToken = Publisher<int>::just(7).sink(recorder.sink());
    auto token = subject.publisher().prepend(0).sink(recorder.sink());
    subject.send(1);

    EXPECT_EQ(recorder.values, (std::vector<int>{7, 0, 1}));
}

// Throttle, debounce and receiveOn deliver on a queue that the test pumps.
class QueuedOperatorTest : public ::testing::Test {
protected:
    // Shared by the operator and the test, so that the test decides when a delivery runs and what
    // time it is.
    std::shared_ptr<ManualQueue> m_queue = std::make_shared<ManualQueue>();
    PassthroughSubject<int> m_subject;
    Recorder<int> m_recorder;
};

TEST_F(QueuedOperatorTest, ThrottleLatest_FirstValueAtOnceThenLatestOfEachInterval) {
    auto token = m_subject.publisher().throttle(100ms, m_queue).sink(m_recorder.sink());

    m_subject.send(1);
    EXPECT_TRUE(m_recorder.values.empty()) << "delivered on the queue";
    // Runs what is due without moving the clock, which shows that the first value does not wait
    // for an interval.
    m_queue->runUntilIdle();
    EXPECT_EQ(m_recorder.values, (std::vector<int>{1}));

    m_subject.send(2);
    m_subject.send(3);
    m_queue->advance(99ms);
    EXPECT_EQ(m_recorder.values, (std::vector<int>{1}));
    // Reaches 100ms after the first delivery. The 2 has been replaced by the 3 in the meantime and
    // is lost.
    m_queue->advance(1ms);
    EXPECT_EQ(m_recorder.values, (std::vector<int>{1, 3}));

    // Quiet interval: the next value goes through at once.
    m_queue->advance(100ms);
    m_subject.send(4);
    m_queue->runUntilIdle();
    EXPECT_EQ(m_recorder.values, (std::vector<int>{1, 3, 4}));
}

TEST_F(QueuedOperatorTest, ThrottleFirst_KeepsTheFirstValueOfTheInterval) {
    // With false as the last argument, later values in an interval do not replace the one that
    // waits: 1 goes at once, 2 is kept for the end of the interval and 3 is dropped.
    auto token = m_subject.publisher().throttle(100ms, m_queue, false).sink(m_recorder.sink());
    m_subject.send(1);
    m_queue->runUntilIdle();

    m_subject.send(2);
    m_subject.send(3);
    m_queue->advance(100ms);

    EXPECT_EQ(m_recorder.values, (std::vector<int>{1, 2}));
}

TEST_F(QueuedOperatorTest, Throttle_BurstIsSpreadAtMostOnePerInterval) {
    auto token = m_subject.publisher().throttle(100ms, m_queue).sink(m_recorder.sink());
    const TimePoint start = m_queue->now();
    std::vector<Duration> at;
    // A second throttle on the same subject, with its own state, records when values come out
    // instead of which ones.
    auto timing = m_subject.publisher().throttle(100ms, m_queue).sink([&](const int&) {
        at.push_back(m_queue->now() - start);
    });

    // A value every 10ms for half a second.
    for (int i = 0; i < 50; ++i) {
        m_subject.send(i);
        m_queue->advance(10ms);
    }
    // The loop's last value is sent at 490ms and comes out at 500ms. The extra second lets it
    // through and would expose any delivery too many.
    m_queue->advance(1s);

    // The first value is handed over during an advance of 10ms and still reads 0ms, so the clock
    // shows the time at which the task was due.
    EXPECT_EQ(at, (std::vector<Duration>{0ms, 100ms, 200ms, 300ms, 400ms, 500ms}));
    EXPECT_EQ(m_recorder.values.back(), 49);
}

TEST_F(QueuedOperatorTest, Throttle_CancelledSubscriptionGetsNothingAlreadyQueued) {
    auto token = m_subject.publisher().throttle(100ms, m_queue).sink(m_recorder.sink());
    m_subject.send(1);

    // The delivery of 1 is already waiting on the queue at this point; cancelling must also stop
    // that one, not just later values.
    token.cancel();
    m_queue->advance(1s);

    EXPECT_TRUE(m_recorder.values.empty());
    EXPECT_EQ(m_subject.subscriberCount(), 0u);
}

TEST_F(QueuedOperatorTest, Debounce_DeliversTheLastValueOfABurstAfterTheQuietTime) {
    auto token = m_subject.publisher().debounce(500ms, m_queue).sink(m_recorder.sink());

    m_subject.send(1);
    m_queue->advance(400ms);
    // Restarts the wait. The first value was due at 500ms, but this one arrives at 400ms and moves
    // the delivery to 900ms, so nothing has come out at 800ms.
    m_subject.send(2);
    m_queue->advance(400ms);
    EXPECT_TRUE(m_recorder.values.empty());
    m_queue->advance(100ms);
    EXPECT_EQ(m_recorder.values, (std::vector<int>{2}));

    m_subject.send(3);
    m_queue->advance(500ms);
    EXPECT_EQ(m_recorder.values, (std::vector<int>{2, 3}));
}

TEST_F(QueuedOperatorTest, ReceiveOn_DeliversOnTheQueueInOrder) {
    auto token = m_subject.publisher().receiveOn(m_queue).sink(m_recorder.sink());
    m_subject.send(1);
    m_subject.send(2);
    // Unlike throttle and debounce, receiveOn drops nothing: both values are waiting and both come
    // out below.
    EXPECT_TRUE(m_recorder.values.empty());

    m_queue->runUntilIdle();

    EXPECT_EQ(m_recorder.values, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace platform
