#pragma once

#include "app/Feature/Promos/Data/PromosDataError.h"
#include "app/Utils/Logging/LogErrorDomain.h"

#include "platform/core/Result.h"
#include "platform/net/HttpTransportProtocol.h"

#include <functional>
#include <string>
#include <string_view>

namespace quorva {

// The answer check shared by the promotions endpoints: a transport failure is `noInternet`
// (logged at info), a status outside 200-399 `apiStatus`, a body that does not decode
// `malformedJson` (both logged as errors under the endpoint's identifiers).
struct PromosResponseHandling {
    LogErrorDomain statusDomain;
    LogErrorDomain deserializationDomain;
    // Adds the start of the refused body to the decoding log line.
    bool quotesBody = false;
    const char* function = "handleSuccessfulResponse(_:)";

    // The longest part of a refused body quoted in the log.
    static constexpr std::size_t kQuotedBodyBytes = 200;

    template <class T>
    platform::Result<T, PromosDataError> handle(
        const platform::HttpResult& result,
        const std::function<platform::Result<T, std::string>(std::string_view)>& decode) const {
        if (!passes(result)) return platform::err(failure(result));
        auto decoded = decode(result.value().body);
        if (decoded.isFailure()) {
            logMalformed(decoded.error(), result.value().body);
            return platform::err(PromosDataError::malformedJson);
        }
        return platform::ok(std::move(decoded.value()));
    }

    // The start of a body as the log quotes it: at most kQuotedBodyBytes, cut on a character
    // boundary, "…" when cut; "[failed to decode data]" for a body that is not UTF-8.
    static std::string quotedBody(std::string_view body);

private:
    bool passes(const platform::HttpResult& result) const;
    // Logs and names the failure of a result that did not pass.
    PromosDataError failure(const platform::HttpResult& result) const;
    void logMalformed(const std::string& decodingError, std::string_view body) const;
};

}  // namespace quorva
