// The live-score event stream: server-sent events, the node changes they carry (patch keys
// with their own levels included), the deliveries an observation makes of them on its queue
// and the live-score records read from the node.
#include "FuzzDriver.h"

#include "app/Data/Source/Livescore/LivescoreFirebaseDataSource.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/net/HttpBodySink.h"
#include "platform/net/HttpTransportProtocol.h"
#include "platform/realtimedb/RealtimeDatabaseClient.h"
#include "platform/realtimedb/ServerSentEventParser.h"
#include "platform/storage/JsonValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kMaxDepth = 16;
constexpr std::size_t kMaxEventSize = 2048;
constexpr std::size_t kMaxEntriesRead = 8;
constexpr platform::Duration kInterval = std::chrono::milliseconds(200);

using platform::JsonValue;
using platform::RealtimeDatabaseClient;
using platform::ServerSentEventParser;

// Keeps the observation's exchange open and its body sink for the target to write into.
class HeldStream final : public platform::HttpTransportProtocol {
public:
    std::shared_ptr<platform::HttpBodySink> sink;

    std::shared_ptr<platform::HttpTask> send(platform::HttpRequest request, std::shared_ptr<platform::DispatchQueueProtocol>,
                                             platform::HttpCompletion) override {
        sink = request.bodySink;
        return nullptr;
    }
};

// The stream written to an observation in three chunks, the queue run after the first: at
// most one delivery ever waits, and the last one, once the least interval between deliveries
// has passed, holds the node that the accepted changes make, read in the same chunks.
void observe(const std::string& input) {
    const std::size_t a = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % (input.size() + 1);
    const std::size_t b = input.size() < 2 ? input.size() : std::max(a, static_cast<unsigned char>(input[1]) % (input.size() + 1));
    const std::string_view view(input);
    const std::vector<std::string_view> chunks{view.substr(0, a), view.substr(a, b - a), view.substr(b)};

    auto queue = std::make_shared<platform::ManualQueue>();
    auto transport = std::make_shared<HeldStream>();
    RealtimeDatabaseClient client(transport, queue, "http://127.0.0.1:9/db",
                                  platform::RealtimeDatabaseLimits{kMaxEventSize, kMaxDepth, 1024 * 1024, kInterval});
    std::vector<JsonValue> values;
    auto token = client.observe("pac", [&](const JsonValue& value) { values.push_back(value); }, [](const std::string&) {});
    if (!transport->sink) fuzz::fail("the observation sent no request");

    ServerSentEventParser parser(ServerSentEventParser::Limits{kMaxEventSize + 16, kMaxEventSize});
    JsonValue expected;
    bool changed = false;
    bool refused = false;
    for (std::size_t i = 0; i < chunks.size() && !refused; ++i) {
        refused = transport->sink->write(chunks[i]).has_value();
        if (queue->pendingCount() > 1) fuzz::fail("more than one delivery waits on the queue");
        if (i == 0) queue->runUntilIdle();

        const auto events = parser.feed(chunks[i]);
        if (events.isFailure()) break;
        for (const auto& event : events.value()) {
            if (event.event == "cancel" || event.event == "auth_revoked") break;
            if (event.event != "put" && event.event != "patch") continue;
            if (RealtimeDatabaseClient::apply(expected, event.event, event.data, kMaxDepth).isFailure()) break;
            changed = true;
        }
    }
    // A delivery held back by the interval goes once it has passed.
    queue->advance(kInterval);
    if (changed != !values.empty()) fuzz::fail("accepted changes and deliveries disagree");
    if (changed && values.back() != expected) fuzz::fail("the last delivery is not the node the changes make");
    if (changed) {
        const auto read = quorva::LivescoreFirebaseDataSource::livescores(values.back(), kMaxEntriesRead);
        if (read && read->size() > kMaxEntriesRead) fuzz::fail("more entries read than the bound");
    }
}

void run(const std::string& input) {
    observe(input);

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

QUORVA_FUZZ_TARGET("livescorestream", fuzz::InputKind::text, 4096, run)
