/*
 * Checks how a JSON node is kept up to date from a stream of put and patch events and handed to an
 * observer. The first tests call the static apply() on a node directly. WrittenStream then feeds
 * hand-written events to a client over a fake transport, to count deliveries and control their
 * timing. LiveTree runs the same client over HTTP against a backend process, where changes are
 * made by separate requests. In both harnesses, values and the closing error arrive through
 * callbacks on a queue, so a test must run the queue before it looks at them.
 */
#include "platform/realtimedb/RealtimeDatabaseClient.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/net/CurlHttpTransport.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/PumpedQueue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(RealtimeDatabaseClient, ApplyPutAndPatchToTheNode) {
    struct Case {
        const char* name;
        const char* start;
        const char* event;
        const char* data;
        const char* expected;  // none: refused
        // What a successful apply() reports: true for a put at the root, which replaces
        // everything, and false for any narrower change, even a patch at the root.
        bool whole;
    };
    const Case cases[] = {
        {"put of the node", "null", "put", R"({"path":"/","data":{"7":{"st":1}}})", R"({"7":{"st":1}})", true},
        {"put below", R"({"7":{"st":1}})", "put", R"({"path":"/7/st","data":2})", R"({"7":{"st":2}})", false},
        {"put creates the way", "null", "put", R"({"path":"/8/sc","data":"1-0"})", R"({"8":{"sc":"1-0"}})", false},
        {"null removes", R"({"7":{"st":1},"8":{"st":2}})", "put", R"({"path":"/7","data":null})", R"({"8":{"st":2}})", false},
        {"patch merges children", R"({"7":{"st":1,"c":"10'"}})", "patch", R"({"path":"/7","data":{"st":2,"c":null}})",
         R"({"7":{"st":2}})", false},
        {"patch of the node", R"({"7":{"st":1}})", "patch", R"({"path":"/","data":{"9":{"st":3}}})",
         R"({"7":{"st":1},"9":{"st":3}})", false},
        {"no path", "null", "put", R"({"data":1})", nullptr, false},
        {"not JSON", "null", "put", "{", nullptr, false},
        {"patch of no object", "null", "patch", R"({"path":"/","data":3})", nullptr, false},
        {"forbidden key", "null", "put", R"({"path":"/a.b","data":1})", nullptr, false},
        {"too deep", "null", "put", R"({"path":"/","data":[[[[[[[[1]]]]]]]]})", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JsonValue node = JsonValue::parse(c.start);
        // The last argument bounds the depth of the node. The nested arrays of the "too deep" case
        // go past 6 and are refused.
        const auto applied = RealtimeDatabaseClient::apply(node, c.event, c.data, 6);
        if (!c.expected) {
            EXPECT_TRUE(applied.isFailure());
            continue;
        }
        ASSERT_TRUE(applied.isSuccess()) << applied.error();
        EXPECT_EQ(applied.value(), c.whole);
        // Compares parsed values, so spacing and key order in the texts do not matter. A null
        // removes the entry it is aimed at, both as the data of a put and as a child within a
        // patch.
        EXPECT_EQ(node, JsonValue::parse(c.expected));
    }
}

TEST(RealtimeDatabaseClient, ApplyBoundsTheDepthOfTheNodeHoweverItIsBuilt) {
    // What counts is path, key and value added together. A patch key of 3 segments holding [[[1]]]
    // makes 3 + 3 = 6 and passes; one more array makes 7 and is refused. A put at 4 segments of
    // {"b":[1]} makes 4 + 2 = 6, and at 5 segments 7.
    constexpr std::size_t kMaxDepth = 6;
    // A path of `count` segments "a/a/...".
    const auto path = [](std::size_t count) {
        std::string text;
        // The slash goes between segments, not before the first, so path(3) is "a/a/a" and can
        // serve as a patch key; the put cases write their leading slash themselves.
        for (std::size_t i = 0; i < count; ++i) text += (i ? "/a" : "a");
        return text;
    };
    struct Case {
        std::string name;
        const char* event;
        std::string data;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"patch key at the limit", "patch", R"({"path":"/","data":{")" + path(6) + R"(":1}})", true},
        {"patch key one past", "patch", R"({"path":"/","data":{")" + path(7) + R"(":1}})", false},
        {"patch key of 10000 segments", "patch", R"({"path":"/","data":{")" + path(10000) + R"(":1}})", false},
        {"patch path and key together past", "patch", R"({"path":"/)" + path(4) + R"(","data":{"a/a/a":1}})", false},
        {"patch key and value together at the limit", "patch", R"({"path":"/","data":{")" + path(3) + R"(":[[[1]]]}})",
         true},
        {"patch key and value together past", "patch", R"({"path":"/","data":{")" + path(3) + R"(":[[[[1]]]]}})",
         false},
        {"put path and value at the limit", "put", R"({"path":"/)" + path(4) + R"(","data":{"b":[1]}})", true},
        {"put path and value past", "put", R"({"path":"/)" + path(5) + R"(","data":{"b":[1]}})", false},
        {"put path past", "put", R"({"path":"/)" + path(7) + R"(","data":1})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a node with content, so that a refused change which had already altered
        // something would show in the comparison.
        JsonValue node = JsonValue::parse(R"({"7":{"st":1}})");
        const JsonValue before = node;
        const auto applied = RealtimeDatabaseClient::apply(node, c.event, c.data, kMaxDepth);
        EXPECT_EQ(applied.isSuccess(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(node, before) << "a refused change leaves the node as it was";
        }
    }
}

// An observation whose stream the test writes itself, on the manually pumped queue; the
// exchange stays open until the test ends it.
struct WrittenStream {
    // The order of these members matters: the client is built from the transport and the queue,
    // and the token is destroyed before the values and the error that its callbacks write to.
    // Those callbacks hold a pointer to this object, so it must not be moved.
    std::shared_ptr<ManualQueue> queue = std::make_shared<ManualQueue>();
    std::shared_ptr<quorva::test::FakeHttpTransport> transport = std::make_shared<quorva::test::FakeHttpTransport>();
    RealtimeDatabaseClient client;
    std::vector<JsonValue> values;
    std::optional<std::string> cancelled;
    Cancellable token;
    std::shared_ptr<HttpBodySink> sink;

    explicit WrittenStream(RealtimeDatabaseLimits limits = {}) : client(transport, queue, "http://127.0.0.1:9/db", limits) {
        // Has to come before observe(), so that the exchange is held open and events can be
        // written into it.
        transport->holdAnswers();
        token = client.observe(
            "pac", [this](const JsonValue& value) { values.push_back(value); },
            [this](const std::string& error) { cancelled = error; });
        // The request is already recorded when observe() returns. Its body sink is the entry
        // through which the test plays the server; at() throws if no request was made.
        sink = transport->requests().at(0).bodySink;
    }

    void write(const std::string& event, const std::string& data) {
        // One server-sent event: a line for its type, a line for its data and a blank line that
        // closes it. A returned text would mean that the client refused the bytes.
        const auto refusal = sink->write("event: " + event + "\ndata: " + data + "\n\n");
        EXPECT_FALSE(refusal.has_value()) << *refusal;
    }
};

// However many changes arrive before the queue runs, one delivery waits there and it hands
// on the node as the last change left it.
TEST(RealtimeDatabaseClient, ChangesFasterThanTheQueueMakeOneDeliveryOfTheLatestNode) {
    struct Event {
        std::string type;
        std::string data;
    };
    // One put followed by `count` patches. Each patch replaces entry "1" entirely, with a number
    // that grows, so the last of 1000 leaves "999'" and any older state is easy to tell apart.
    const auto patches = [](int count) {
        std::vector<Event> events{{"put", R"({"path":"/","data":{"1":{"st":1}}})"}};
        for (int i = 0; i < count; ++i) {
            events.push_back({"patch", R"({"path":"/","data":{"1":{"st":2,"c":")" + std::to_string(i) + R"('"}}})"});
        }
        return events;
    };
    // Each put at the root throws away the node before it, so only the entry named by the last
    // number remains.
    const auto wholeNodes = [](int count) {
        std::vector<Event> events;
        for (int i = 0; i < count; ++i) {
            events.push_back({"put", R"({"path":"/","data":{")" + std::to_string(i) + R"(":{"st":1}}})"});
        }
        return events;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
        const char* expected;
    };
    // In the third case entries 1 and 2 vanish with the root put, and the two narrower changes
    // then build on entry 3. In the last case removing the only entry leaves an empty object, and
    // that still counts as a value to deliver.
    const Case cases[] = {
        {"a thousand patches of one entry", patches(1000), R"({"1":{"st":2,"c":"999'"}})"},
        {"a thousand whole nodes", wholeNodes(1000), R"({"999":{"st":1}})"},
        {"patches then a whole node then a patch",
         {{"patch", R"({"path":"/","data":{"1":{"st":1},"2":{"st":2}}})"},
          {"put", R"({"path":"/","data":{"3":{"st":3}}})"},
          {"put", R"({"path":"/4","data":{"st":1}})"},
          {"patch", R"({"path":"/3","data":{"c":"FT"}})"}},
         R"({"3":{"st":3,"c":"FT"},"4":{"st":1}})"},
        {"entries added then removed", {{"put", R"({"path":"/7","data":{"st":1}})"}, {"put", R"({"path":"/7","data":null})"}},
         "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WrittenStream t;
        for (const auto& event : c.events) t.write(event.type, event.data);
        // Counted before the queue runs: up to 1001 events have been written and a single task
        // stands for them all.
        EXPECT_EQ(t.queue->pendingCount(), 1u);
        t.queue->runUntilIdle();
        ASSERT_EQ(t.values.size(), 1u);
        EXPECT_EQ(t.values.back(), JsonValue::parse(c.expected));
    }
}

// Once a delivery has run, the next change queues the next one; the end of the stream comes
// after the changes written before it; nothing follows a cancelled token.
TEST(RealtimeDatabaseClient, DeliveriesFollowTheStreamAfterEachRun) {
    WrittenStream t;
    t.write("put", R"({"path":"/","data":{"1":{"st":1}}})");
    t.queue->runUntilIdle();
    t.write("patch", R"({"path":"/1","data":{"st":2}})");
    t.write("patch", R"({"path":"/1","data":{"sc":"1-0"}})");
    // The earlier delivery has run, so the first patch queued a new one and the second joined it.
    EXPECT_EQ(t.queue->pendingCount(), 1u);
    t.queue->runUntilIdle();
    ASSERT_EQ(t.values.size(), 2u);
    EXPECT_EQ(t.values.back(), JsonValue::parse(R"({"1":{"st":2,"sc":"1-0"}})"));

    t.write("patch", R"({"path":"/1","data":{"st":3}})");
    // Ends the exchange while the delivery of the last patch is still waiting. That value must not
    // be lost to the end of the stream.
    t.transport->answerHeld();
    t.queue->runUntilIdle();
    ASSERT_EQ(t.values.size(), 3u);
    EXPECT_EQ(t.values.back().at("1").at("st"), 3);
    EXPECT_TRUE(t.cancelled.has_value());

    WrittenStream cancelled;
    cancelled.write("put", R"({"path":"/","data":{"1":{"st":1}}})");
    // The put's delivery is already queued, and cancelling the token must silence it.
    cancelled.token.cancel();
    // Bytes that still arrive after the cancellation are accepted without a refusal, yet lead to
    // no delivery.
    cancelled.write("patch", R"({"path":"/1","data":{"st":2}})");
    cancelled.queue->runUntilIdle();
    EXPECT_TRUE(cancelled.values.empty());
}

// With a least interval between deliveries, a change soon after one waits for the interval's
// end and takes every change made meanwhile with it; a change after a quiet spell goes at once.
TEST(RealtimeDatabaseClient, DeliveriesKeepTheirLeastIntervalOnTheQueuesClock) {
    using std::chrono::milliseconds;
    RealtimeDatabaseLimits limits;
    limits.minDeliveryInterval = milliseconds(200);
    WrittenStream t(limits);
    // Sends only "c", so the "st" set by the opening put stays in the node.
    const auto patch = [&](int minute) { t.write("patch", R"({"path":"/1","data":{"c":")" + std::to_string(minute) + R"('"}})"); };

    t.write("put", R"({"path":"/","data":{"1":{"st":2}}})");
    t.queue->runUntilIdle();
    ASSERT_EQ(t.values.size(), 1u) << "the first value goes at once";

    struct Step {
        const char* name;
        milliseconds advance;
        std::optional<int> minute;  // a patch made after the advance
        std::size_t delivered;      // values so far, once the queue has run
    };
    // On the queue's clock the steps fall at 0, 150, 199, 200 and 700ms, with the first delivery
    // at 0. Patches 1, 2 and 3 wait together until 200ms and come out as one value. By 700ms the
    // interval has long passed, so patch 4 goes out without a wait.
    const Step steps[] = {
        {"a change right after", milliseconds(0), 1, 1},
        {"more changes within the interval", milliseconds(150), 2, 1},
        {"just before its end", milliseconds(49), 3, 1},
        {"its end: one value of the latest node", milliseconds(1), std::nullopt, 2},
        {"a quiet spell, then a change", milliseconds(500), 4, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        t.queue->advance(step.advance);
        if (step.minute) patch(*step.minute);
        // However a delivery is waiting, at once or for the interval's end, there is at most one
        // of them.
        EXPECT_LE(t.queue->pendingCount(), 1u);
        t.queue->runUntilIdle();
        EXPECT_EQ(t.values.size(), step.delivered);
    }
    EXPECT_EQ(t.values[1].at("1").at("c"), "3'");
    EXPECT_EQ(t.values[2].at("1").at("c"), "4'");

    // A change held back when the stream ends still comes, before the end.
    patch(5);
    // Patch 5 came at the same instant as the last delivery, so it would normally wait 200ms. The
    // clock is not advanced again, which shows that the end of the stream releases it early.
    t.transport->answerHeld();
    t.queue->runUntilIdle();
    ASSERT_EQ(t.values.size(), 4u);
    EXPECT_EQ(t.values.back().at("1").at("c"), "5'");
    EXPECT_TRUE(t.cancelled.has_value());
}

// A node observed on the backend's live-score tree, changed through its REST side.
struct LiveTree {
    // Declared first because the clients below take its URL, and so that the process outlives them
    // when the members are destroyed.
    testsupport::BackendProcess backend;
    std::shared_ptr<testsupport::PumpedQueue> queue = std::make_shared<testsupport::PumpedQueue>();
    std::shared_ptr<CurlHttpTransport> transport = std::make_shared<CurlHttpTransport>();
    // This base ends in a slash and the one of the small client does not; both must lead to the
    // same node when "pac" is observed.
    RealtimeDatabaseClient client{transport, queue, backend.url() + "/livescore/"};
    // Small enough for a test to pass it.
    RealtimeDatabaseClient smallClient{transport, queue, backend.url() + "/livescore", RealtimeDatabaseLimits{128, 4, 1024}};
    std::vector<JsonValue> values;
    std::optional<std::string> cancelled;

    // Goes through the normal client unless another is passed. The callbacks write into this
    // object, so the token returned must not outlive it.
    Cancellable observe(const std::string& path, RealtimeDatabaseClient* through = nullptr) {
        return (through ? *through : client).observe(
            path, [this](const JsonValue& value) { values.push_back(value); },
            [this](const std::string& error) {
                // Holds as long as a test clears the stored error before it starts another
                // observation.
                EXPECT_FALSE(cancelled.has_value()) << "cancelled twice";
                cancelled = error;
            });
    }

    // Makes a request look synchronous by running the queue until the answer is in. The
    // observation delivers on the same queue, so values may also arrive during this call. The
    // result is -1 when the exchange fails or no answer comes.
    int send(HttpMethod method, const std::string& path, const std::string& body = {}) {
        HttpRequest request;
        request.method = method;
        request.url = backend.url() + path;
        request.body = body;
        std::optional<int> status;
        transport->send(request, queue, [&](HttpResult result) { status = result.isSuccess() ? result.value().statusCode : -1; });
        EXPECT_TRUE(queue->runUntil([&] { return status.has_value(); }));
        return status.value_or(-1);
    }

    bool waitForValues(std::size_t count) {
        // Also stops on a cancellation, so that a failed observation does not use up the whole
        // wait. A true result therefore does not prove that the values came; the checks that
        // follow do.
        return queue->runUntil([&] { return values.size() >= count || cancelled.has_value(); });
    }
};

TEST(RealtimeDatabaseClient, DeliversTheWholeNodeAfterEveryChange) {
    LiveTree t;
    ASSERT_EQ(t.send(HttpMethod::put, "/livescore/pac/1234.json", R"({"st":1})"), 200);
    auto token = t.observe("pac");
    // The first value is the node as it stood when the observation began, with the entry put
    // before it.
    ASSERT_TRUE(t.waitForValues(1));
    EXPECT_EQ(t.values.back(), JsonValue::parse(R"({"1234":{"st":1}})"));

    ASSERT_EQ(t.send(HttpMethod::patch, "/livescore/pac/1234.json", R"({"st":2,"c":"12'","sc":"1-0"})"), 200);
    ASSERT_TRUE(t.waitForValues(2));
    EXPECT_EQ(t.values.back(), JsonValue::parse(R"({"1234":{"st":2,"c":"12'","sc":"1-0"}})"));

    // A change outside the node reaches nobody; a change above it replaces it.
    ASSERT_EQ(t.send(HttpMethod::put, "/livescore/ls/8001.json", R"({"1":{"st":2}})"), 200);
    ASSERT_EQ(t.send(HttpMethod::put, "/livescore/.json", R"({"pac":{"55":{"st":3}}})"), 200);
    ASSERT_TRUE(t.waitForValues(3));
    EXPECT_EQ(t.values.back(), JsonValue::parse(R"({"55":{"st":3}})"));
    // The change to the sibling was made before the one above the node, so a delivery for it would
    // have been counted by now.
    EXPECT_EQ(t.values.size(), 3u);

    ASSERT_EQ(t.send(HttpMethod::delete_, "/livescore/pac/55.json"), 200);
    ASSERT_TRUE(t.waitForValues(4));
    // Deleting the last entry is delivered as an empty object, not as null.
    EXPECT_EQ(t.values.back(), JsonValue::object());

    // Cancelled by the token: nothing more, not even the end of the exchange.
    token.cancel();
    // The backend still accepts the change; what must stay quiet is the observer.
    ASSERT_EQ(t.send(HttpMethod::put, "/livescore/pac/9.json", R"({"st":1})"), 200);
    t.queue->runUntilIdle();
    EXPECT_EQ(t.values.size(), 4u);
    EXPECT_FALSE(t.cancelled.has_value());
}

TEST(RealtimeDatabaseClient, RefusedReadsEndTheObservationOnce) {
    LiveTree t;
    auto token = t.observe("pac");
    // The observation has to be running before access is taken away, so that the refusal reaches
    // an open stream.
    ASSERT_TRUE(t.waitForValues(1));
    ASSERT_EQ(t.send(HttpMethod::post, "/_test/livescore/answer?answer=denied"), 204);
    ASSERT_TRUE(t.queue->runUntil([&] { return t.cancelled.has_value(); }));
    EXPECT_NE(t.cancelled->find("cancel"), std::string::npos);

    // A new observation is refused from the start.
    t.cancelled.reset();
    auto refused = t.observe("pac");
    ASSERT_TRUE(t.queue->runUntil([&] { return t.cancelled.has_value(); }));
    EXPECT_NE(t.cancelled->find("401"), std::string::npos);

    t.cancelled.reset();
    // A dot is not allowed in a key, here as in apply(). The error comes through the callback like
    // the others, so a caller has one place to handle it.
    auto invalid = t.observe("a.b");
    ASSERT_TRUE(t.queue->runUntil([&] { return t.cancelled.has_value(); }));
    // Still the one value from the first observation; neither refused one delivered anything.
    EXPECT_EQ(t.values.size(), 1u);
}

TEST(RealtimeDatabaseClient, AnswersPastTheLimitsEndTheObservation) {
    struct Case {
        const char* name;
        std::string value;
        const char* error;
    };
    // The first value has 200 characters in a single event, the second has six nested arrays below
    // the entry. Each passes one of the small client's limits, and the expected words tell which
    // one was hit.
    const Case cases[] = {
        {"an event too large", "\"" + std::string(200, 'x') + "\"", "event stream"},
        {"a value too deep", R"([[[[[[1]]]]]])", "deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveTree t;
        auto token = t.observe("pac", &t.smallClient);
        ASSERT_TRUE(t.waitForValues(1));
        // The backend stores the value and answers 200, so the limit is enforced by the observing
        // client.
        ASSERT_EQ(t.send(HttpMethod::put, "/livescore/pac/1.json", c.value), 200);
        ASSERT_TRUE(t.queue->runUntil([&] { return t.cancelled.has_value(); }));
        EXPECT_NE(t.cancelled->find(c.error), std::string::npos) << *t.cancelled;
        // The value past the limit is not handed on before the observation ends.
        EXPECT_EQ(t.values.size(), 1u);
    }
}

}  // namespace
}  // namespace platform
