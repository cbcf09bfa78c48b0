#pragma once

#include "platform/core/Clock.h"
#include "platform/net/CachePolicy.h"
#include "platform/net/ClientIdentity.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpMethod.h"

#include <chrono>
#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::get;
    HttpHeaders headers;
    std::string body;  // raw bytes; sent when not empty
    // Longest time the exchange may stay without progress (connecting, or waiting for
    // bytes) before it fails as timed out.
    Duration timeout = std::chrono::seconds(60);
    CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy;
    std::optional<ClientIdentity> clientIdentity;

    bool operator==(const HttpRequest&) const = default;
};

}  // namespace platform
