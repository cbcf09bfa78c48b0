#pragma once

#include "platform/core/Clock.h"
#include "platform/net/CachePolicy.h"
#include "platform/net/ClientIdentity.h"
#include "platform/net/HttpBodySink.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpMethod.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::get;
    HttpHeaders headers;
    std::string body;  // raw bytes; sent when not empty
    // Longest time the exchange may stay without progress (connecting, or waiting for
    // bytes) before it fails as timed out.
    Duration timeout = std::chrono::seconds(60);
    // Longest time the whole exchange may take, redirects included, however steadily bytes
    // arrive; past it the exchange fails as timed out.
    Duration deadline = std::chrono::minutes(10);
    // Largest body accepted, counted after any content coding is removed; past it the answer
    // fails as it arrives. Unset: the transport's bound, unless a body sink bounds what it takes.
    std::optional<std::uint64_t> maxBodySize;
    // Content codings the answer may use; an answer in any other coding is refused. Empty:
    // the body must come as it is.
    std::vector<std::string> acceptedEncodings{"gzip", "deflate"};
    // When set, the body goes to this file (created, or emptied first) as it arrives, and the
    // response's body stays empty.
    std::optional<std::filesystem::path> bodyFile;
    // When set, the body of a successful (2xx) answer goes to the sink as it arrives, and the
    // body of any other answer is dropped; the response's body stays empty.
    std::shared_ptr<HttpBodySink> bodySink;
    CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy;
    std::optional<ClientIdentity> clientIdentity;

    bool operator==(const HttpRequest&) const = default;
};

}  // namespace platform
