// The live-score event stream: server-sent events, the node changes they carry (patch keys
// with their own levels included) and the live-score records read from the node.
#include "FuzzDriver.h"

#include "app/Data/Source/Livescore/LivescoreFirebaseDataSource.h"
#include "platform/realtimedb/RealtimeDatabaseClient.h"
#include "platform/realtimedb/ServerSentEventParser.h"
#include "platform/storage/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kMaxDepth = 16;

using platform::JsonValue;
using platform::RealtimeDatabaseClient;
using platform::ServerSentEventParser;

void run(const std::string& input) {
    const platform::ServerSentEventParser::Limits limits{256, 2048};
    ServerSentEventParser whole(limits);
    const auto all = whole.feed(input);

    // The same stream cut where its first byte says: the same events.
    ServerSentEventParser cut(limits);
    const std::size_t at = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % input.size();
    auto first = cut.feed(std::string_view(input).substr(0, at));
    auto second = cut.feed(std::string_view(input).substr(at));
    if (all.isSuccess() != (first.isSuccess() && second.isSuccess())) fuzz::fail("a cut changed whether the stream was refused");
    if (!all.isSuccess()) return;
    auto events = first.value();
    events.insert(events.end(), second.value().begin(), second.value().end());
    if (events != all.value()) fuzz::fail("a cut changed the events");

    JsonValue node;
    for (const auto& event : events) {
        const JsonValue before = node;
        const auto applied = RealtimeDatabaseClient::apply(node, event.event, event.data, kMaxDepth);
        // However the levels are split between paths, patch keys and values.
        if (RealtimeDatabaseClient::depthOf(node) > kMaxDepth) fuzz::fail("a change took the node past its depth");
        if (applied.isFailure() && node != before) fuzz::fail("a refused change altered the node");
        (void)quorva::LivescoreFirebaseDataSource::livescores(node);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return fuzz::runFuzzer(argc, argv, {"livescorestream", fuzz::InputKind::text, 4096, run});
}
