#pragma once

#include "platform/net/HttpErrorCode.h"

#include <string>

namespace platform {

// An exchange that produced no HTTP response. A response with any status code, 4xx and
// 5xx included, is a success of the transport.
struct HttpError {
    int code = HttpErrorCode::unknown;  // one of HttpErrorCode
    std::string message;                // the localized description of the code
    std::string detail;                 // what the network layer said, for logs

    static HttpError withCode(int code, std::string detail = {});

    bool isTimeout() const { return code == HttpErrorCode::timedOut; }
    bool isCancelled() const { return code == HttpErrorCode::cancelled; }

    bool operator==(const HttpError&) const = default;
};

}  // namespace platform
