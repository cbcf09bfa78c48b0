#pragma once

#include "platform/net/CurlHttpTransport.h"
#include "platform/net/HttpResponse.h"
#include "tests/Support/PumpedQueue.h"

#include <memory>
#include <optional>
#include <string>

namespace testsupport {

// One request from a test to the backend stand-in (its test and admin routes), waited for: the
// answer, or none when the request failed.
inline std::optional<platform::HttpResponse> backendCall(const std::string& url,
                                                        platform::HttpMethod method = platform::HttpMethod::get,
                                                        std::string body = {}) {
    auto queue = std::make_shared<PumpedQueue>();
    auto curl = std::make_shared<platform::CurlHttpTransport>();
    platform::HttpRequest request;
    request.url = url;
    request.method = method;
    request.body = std::move(body);
    std::optional<platform::HttpResult> result;
    curl->send(request, queue, [&](platform::HttpResult r) { result = std::move(r); });
    if (!queue->runUntil([&] { return result.has_value(); }) || !result->isSuccess()) return std::nullopt;
    return result->value();
}

}  // namespace testsupport
