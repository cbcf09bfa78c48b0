#include "platform/realtimedb/RealtimeDatabaseClient.h"

#include "platform/net/HttpBodySink.h"
#include "platform/realtimedb/ServerSentEventParser.h"
#include "platform/storage/BoundedJson.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <utility>
#include <nlohmann/json.hpp>
#include <vector>

namespace platform {

namespace {

// Keys a path may not hold, as the database refuses them.
bool isValidSegment(std::string_view segment) {
    return !segment.empty() && segment.find_first_of(".#$[]") == std::string_view::npos;
}

Result<std::vector<std::string>, std::string> segments(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const auto part = path.substr(start, end - start);
        if (!part.empty()) {
            if (!isValidSegment(part)) return err("invalid path segment \"" + std::string(part) + "\"");
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    return ok(std::move(parts));
}

void put(JsonValue& node, const std::vector<std::string>& path, JsonValue data) {
    if (path.empty()) {
        node = std::move(data);
        return;
    }
    JsonValue* parent = &node;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (!parent->is_object()) *parent = JsonValue::object();
        parent = &(*parent)[path[i]];
    }
    if (!parent->is_object()) *parent = JsonValue::object();
    if (data.is_null()) {
        parent->erase(path.back());
    } else {
        (*parent)[path.back()] = std::move(data);
    }
}

// One event read and checked, ready to be written into the node.
struct Change {
    std::vector<std::pair<std::vector<std::string>, JsonValue>> writes;
    bool replacesNode = false;
};

// A write may not take the node past the depth limit, however the levels are split between
// the path and the value.
Result<std::vector<std::string>, std::string> placed(const std::vector<std::string>& base, std::string_view key,
                                                     const JsonValue& value, std::size_t maxDepth) {
    auto child = segments(key);
    if (child.isFailure()) return child;
    std::vector<std::string> full;
    if (base.size() + child.value().size() > maxDepth) return err(std::string("a change past the depth limit"));
    full.reserve(base.size() + child.value().size());
    full.insert(full.end(), base.begin(), base.end());
    full.insert(full.end(), child.value().begin(), child.value().end());
    if (full.size() + RealtimeDatabaseClient::depthOf(value) > maxDepth) {
        return err(std::string("a change past the depth limit"));
    }
    return ok(std::move(full));
}

Result<Change, std::string> readChange(std::string_view eventType, std::string_view data, std::size_t maxDepth) {
    auto parsed = BoundedJson::parse(data, maxDepth);
    if (parsed.isFailure()) return err("unreadable " + std::string(eventType) + " event: " + parsed.error());
    auto& envelope = parsed.value();
    if (!envelope.is_object() || !envelope.contains("path") || !envelope["path"].is_string() ||
        !envelope.contains("data")) {
        return err("a " + std::string(eventType) + " event without path and data");
    }
    const std::vector<std::string> none;
    auto path = placed(none, envelope["path"].get<std::string>(), JsonValue(), maxDepth);
    if (path.isFailure()) return err(path.error());
    auto& value = envelope["data"];
    Change change;
    if (eventType == "put") {
        auto full = placed(none, envelope["path"].get<std::string>(), value, maxDepth);
        if (full.isFailure()) return err(full.error());
        change.replacesNode = full.value().empty();
        change.writes.emplace_back(std::move(full.value()), std::move(value));
        return ok(std::move(change));
    }
    if (!value.is_object()) return err(std::string("a patch event whose data is no object"));
    change.writes.reserve(value.size());
    for (auto& [key, child] : value.items()) {
        auto full = placed(path.value(), key, child, maxDepth);
        if (full.isFailure()) return err(full.error());
        change.writes.emplace_back(std::move(full.value()), std::move(child));
    }
    return ok(std::move(change));
}

void writeInto(JsonValue& node, Change change) {
    for (auto& [path, value] : change.writes) put(node, path, std::move(value));
}

// Where an observation stands; shared by the body sink (transport thread), the deliveries
// on the callback queue and the token. The node itself lives on the callback queue. Changes
// wait in `pending` for the one delivery queued at a time: a stream faster than the queue
// makes no backlog there, and a delivery hands on the node as the latest change left it.
struct ObservationState {
    explicit ObservationState(Duration minDeliveryInterval) : minDeliveryInterval(minDeliveryInterval) {}

    std::atomic<bool> ended{false};
    RealtimeDatabaseClientProtocol::OnValue onValue;
    RealtimeDatabaseClientProtocol::OnCancel onCancel;
    JsonValue node;  // callback queue only
    const Duration minDeliveryInterval;

    std::mutex mutex;
    std::vector<Change> pending;              // guarded by mutex
    bool deliveryQueued = false;              // guarded by mutex
    std::optional<TimePoint> lastDelivery;    // guarded by mutex

    void end(const std::string& error) {
        if (ended.exchange(true)) return;
        onCancel(error);
    }

    // Transport thread: when the delivery this change needs may run, or none when one is
    // queued already.
    std::optional<TimePoint> take(Change change) {
        std::lock_guard lock(mutex);
        // What a whole node replaces need not be applied at all, so waiting changes stay
        // within the bytes taken since the node was last replaced.
        if (change.replacesNode) pending.clear();
        pending.push_back(std::move(change));
        if (std::exchange(deliveryQueued, true)) return std::nullopt;
        return lastDelivery ? *lastDelivery + minDeliveryInterval : TimePoint::min();
    }

    // Callback queue: applies every change that waited and hands on the node once.
    void deliver(TimePoint now) {
        std::vector<Change> changes;
        {
            std::lock_guard lock(mutex);
            changes.swap(pending);
            deliveryQueued = false;
            lastDelivery = now;
        }
        if (ended || changes.empty()) return;
        for (auto& change : changes) writeInto(node, std::move(change));
        onValue(node);
    }
};

class ObservationSink final : public HttpBodySink {
public:
    ObservationSink(std::shared_ptr<ObservationState> state, std::shared_ptr<DispatchQueueProtocol> queue,
                    RealtimeDatabaseClient::Limits limits)
        : m_state(std::move(state)),
          m_queue(std::move(queue)),
          m_limits(limits),
          // A whole node comes as one "data:" line.
          m_parser(ServerSentEventParser::Limits{limits.maxEventSize + 16, limits.maxEventSize}) {}

    std::optional<std::string> write(std::string_view bytes) override {
        auto events = m_parser.feed(bytes);
        if (events.isFailure()) return events.error();
        for (const auto& event : events.value()) {
            if (event.event == "keep-alive") continue;
            if (event.event == "cancel" || event.event == "auth_revoked") {
                return "the database ended the observation (" + event.event + "): " + event.data;
            }
            if (event.event != "put" && event.event != "patch") continue;
            auto change = readChange(event.event, event.data, m_limits.maxDepth);
            if (change.isFailure()) return change.error();
            m_received = event.data.size() + (change.value().replacesNode ? 0 : m_received);
            if (m_received > m_limits.maxReceivedBytes) return std::string("the observed node grew past its limit");
            if (const auto due = m_state->take(std::move(change.value()))) {
                // The work waits in the queue: it must not keep the queue alive itself.
                m_queue->asyncAfter(*due, [state = m_state, queue = std::weak_ptr<DispatchQueueProtocol>(m_queue)] {
                    if (const auto current = queue.lock()) state->deliver(current->now());
                });
            }
        }
        return std::nullopt;
    }

private:
    std::shared_ptr<ObservationState> m_state;
    std::shared_ptr<DispatchQueueProtocol> m_queue;
    RealtimeDatabaseClient::Limits m_limits;
    ServerSentEventParser m_parser;
    std::size_t m_received = 0;
};

}  // namespace

RealtimeDatabaseClient::RealtimeDatabaseClient(std::shared_ptr<HttpTransportProtocol> transport,
                                               std::shared_ptr<DispatchQueueProtocol> callbackQueue,
                                               std::string databaseUrl, Limits limits)
    : m_transport(std::move(transport)),
      m_callbackQueue(std::move(callbackQueue)),
      m_databaseUrl(std::move(databaseUrl)),
      m_limits(limits) {
    while (!m_databaseUrl.empty() && m_databaseUrl.back() == '/') m_databaseUrl.pop_back();
}

std::size_t RealtimeDatabaseClient::depthOf(const JsonValue& value) {
    std::size_t deepest = 0;
    std::vector<std::pair<const JsonValue*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [next, depth] = pending.back();
        pending.pop_back();
        if (!next->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *next) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

Result<bool, std::string> RealtimeDatabaseClient::apply(JsonValue& node, std::string_view eventType,
                                                        std::string_view data, std::size_t maxDepth) {
    auto change = readChange(eventType, data, maxDepth);
    if (change.isFailure()) return err(change.error());
    const bool whole = change.value().replacesNode;
    writeInto(node, std::move(change.value()));
    return ok(whole);
}

Cancellable RealtimeDatabaseClient::observe(const std::string& path, OnValue onValue, OnCancel onCancel) {
    auto state = std::make_shared<ObservationState>(m_limits.minDeliveryInterval);
    state->onValue = std::move(onValue);
    state->onCancel = std::move(onCancel);
    const auto parts = segments(path);
    if (parts.isFailure() || parts.value().empty()) {
        const std::string error = parts.isFailure() ? parts.error() : std::string("the root cannot be observed");
        m_callbackQueue->async([state, error] { state->end(error); });
        return Cancellable([state] { state->ended = true; });
    }
    std::string url = m_databaseUrl;
    for (const auto& part : parts.value()) url += "/" + part;

    HttpRequest request;
    request.url = url + ".json";
    setHeader(request.headers, "Accept", "text/event-stream");
    // The server sends a keep-alive well within this; the stream itself may last all day.
    request.timeout = std::chrono::minutes(2);
    request.deadline = std::chrono::hours(24);
    request.acceptedEncodings = {};
    request.cachePolicy = CachePolicy::reloadIgnoringLocalCacheData;
    request.bodySink = std::make_shared<ObservationSink>(state, m_callbackQueue, m_limits);
    auto task = m_transport->send(std::move(request), m_callbackQueue,
                                  [state, queue = std::weak_ptr<DispatchQueueProtocol>(m_callbackQueue)](HttpResult result) {
        // Changes held back by the least interval still come before the end.
        if (const auto current = queue.lock()) state->deliver(current->now());
        if (result.isFailure()) {
            state->end(result.error().detail.empty() ? result.error().message : result.error().detail);
        } else if (result.value().statusCode / 100 != 2) {
            state->end("the database answered " + std::to_string(result.value().statusCode));
        } else {
            state->end("the database closed the stream");
        }
    });
    return Cancellable([state, task] {
        state->ended = true;
        if (task) task->cancel();
    });
}

}  // namespace platform
