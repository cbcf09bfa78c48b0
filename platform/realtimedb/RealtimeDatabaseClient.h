#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Result.h"
#include "platform/net/HttpTransportProtocol.h"
#include "platform/realtimedb/RealtimeDatabaseClientProtocol.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// How much one observation takes from the server.
struct RealtimeDatabaseLimits {
    std::size_t maxEventSize = 1024 * 1024;
    // Deepest the node may grow, counting the levels of a change's path and of its value.
    std::size_t maxDepth = 32;
    // Bytes of changes taken since the node was last replaced whole.
    std::size_t maxReceivedBytes = 8 * 1024 * 1024;
    // Least time between two deliveries of one observation, on the callback queue's clock;
    // the changes of a faster stream join the next delivery.
    Duration minDeliveryInterval = Duration::zero();
};

// Observes nodes over HTTP: a GET of "<database>/<path>.json" answered as a server-sent event
// stream whose "put" and "patch" events carry {"path": ..., "data": ...} relative to the
// node; "keep-alive" events keep it open, "cancel" and "auth_revoked" end it. The client
// keeps the node's value and hands all of it to the callback queue after changes. One
// delivery at most waits on that queue per observation: changes that come while it waits
// join it, so a stream faster than the queue is delivered as its latest value.
class RealtimeDatabaseClient final : public RealtimeDatabaseClientProtocol {
public:
    using Limits = RealtimeDatabaseLimits;

    RealtimeDatabaseClient(std::shared_ptr<HttpTransportProtocol> transport,
                           std::shared_ptr<DispatchQueueProtocol> callbackQueue, std::string databaseUrl,
                           Limits limits = {});

    [[nodiscard]] Cancellable observe(const std::string& path, OnValue onValue, OnCancel onCancel) override;

    // Applies one "put" or "patch" event's data to a node's value: whether it replaced the
    // whole node, or a text saying why it cannot be read. Exposed for the fuzz target.
    static Result<bool, std::string> apply(JsonValue& node, std::string_view eventType, std::string_view data,
                                           std::size_t maxDepth);
    // Deepest nesting of arrays and objects in a value, walked without recursion.
    static std::size_t depthOf(const JsonValue& value);

private:
    std::shared_ptr<HttpTransportProtocol> m_transport;
    std::shared_ptr<DispatchQueueProtocol> m_callbackQueue;
    std::string m_databaseUrl;
    Limits m_limits;
};

}  // namespace platform
