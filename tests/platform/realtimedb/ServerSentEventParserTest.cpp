/*
 * Feeds event-stream text to a parser and compares the events handed back, then checks that
 * oversized input is refused. The parser keeps unfinished text between calls to feed, so each
 * attempt starts with a fresh one and the events of its calls are put together in order. The table
 * of cases runs through a helper that tries each two-piece split of a stream.
 */
#include "platform/realtimedb/ServerSentEventParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Events = std::vector<ServerSentEvent>;

// Feeds the stream whole, then again cut at every position: the events must not depend on
// where the network cut it.
Events parseEveryWay(const std::string& stream) {
    ServerSentEventParser whole;
    auto expected = whole.feed(stream);
    EXPECT_TRUE(expected.isSuccess());
    // The bounds take in 0 and the full size, so an empty first or second piece is tried too.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        ServerSentEventParser parser;
        auto first = parser.feed(std::string_view(stream).substr(0, cut));
        auto second = parser.feed(std::string_view(stream).substr(cut));
        EXPECT_TRUE(first.isSuccess() && second.isSuccess()) << "cut at " << cut;
        if (!first.isSuccess() || !second.isSuccess()) continue;
        Events events = first.value();
        events.insert(events.end(), second.value().begin(), second.value().end());
        EXPECT_EQ(events, expected.value()) << "cut at " << cut;
    }
    return expected.isSuccess() ? expected.value() : Events{};
}

TEST(ServerSentEventParser, EventsWhereverTheStreamIsCut) {
    struct Case {
        const char* name;
        std::string stream;
        Events expected;
    };
    // An empty line ends an event, and an event without a name is called message. In the CR case
    // the first CR ends the data line and the second is the empty line, while a CRLF pair counts
    // as one end.
    const Case cases[] = {
        {"put then keep-alive", "event: put\ndata: {\"path\":\"/\"}\n\nevent: keep-alive\ndata: null\n\n",
         {{"put", "{\"path\":\"/\"}", ""}, {"keep-alive", "null", ""}}},
        {"CRLF and CR line ends", "event:patch\r\ndata:a\r\rdata: b\r\n\r\n", {{"patch", "a", ""}, {"message", "b", ""}}},
        {"data lines joined", "data: one\ndata:two\ndata\n\n", {{"message", "one\ntwo\n", ""}}},
        {"comments and unknown fields", ": ping\nretry: 10\nfoo: bar\ndata: x\n\n", {{"message", "x", ""}}},
        {"no data, no event", "event: put\n\ndata: y\n\n", {{"message", "y", ""}}},
        {"unfinished event waits", "data: z\n", {}},
        {"id kept for later events", "id: 7\ndata: a\n\ndata: b\n\n", {{"message", "a", "7"}, {"message", "b", "7"}}},
        {"byte-order mark", "\xEF\xBB\xBF" "data: bom\n\n", {{"message", "bom", ""}}},
        {"partial mark is text", "\xEF\xBB" "data\n\n", {}},
        {"value keeps later spaces", "data:  two spaces\n\n", {{"message", " two spaces", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseEveryWay(c.stream), c.expected);
    }
}

TEST(ServerSentEventParser, LimitsRefuseTheStreamForGood) {
    ServerSentEventParser lines(ServerSentEventParser::Limits{16, 1024});
    EXPECT_TRUE(lines.feed("data: short\n\n").isSuccess());
    // The line has 6 + 20 = 26 bytes and no end yet, so the limit of 16 must hold while a line is
    // still coming in.
    auto refused = lines.feed("data: " + std::string(20, 'x'));
    ASSERT_TRUE(refused.isFailure());
    EXPECT_NE(refused.error().find("line longer than 16"), std::string::npos);
    EXPECT_TRUE(lines.feed("data: ok\n\n").isFailure());

    ServerSentEventParser events(ServerSentEventParser::Limits{64, 20});
    // Each line has 16 bytes, well under 64, but the two values of 10 joined by a newline make 21,
    // one over the event limit.
    auto big = events.feed("data: 0123456789\ndata: 0123456789\n\n");
    ASSERT_TRUE(big.isFailure());
    EXPECT_NE(big.error().find("larger than 20"), std::string::npos);
}

}  // namespace
}  // namespace platform
