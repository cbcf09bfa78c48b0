/*
 * Judges an HTTP result, logs and names its failure, and prepares the extract of a refused body.
 * The handle template runs passes first, then either failure or the decoder, and calls
 * logMalformed only when decoding fails.
 */
#include "app/Feature/Promos/Data/PromosResponseHandling.h"

#include "app/Utils/Logging/DLog.h"

#include "platform/core/Utf8.h"

namespace quorva {

bool PromosResponseHandling::passes(const platform::HttpResult& result) const {
    // Success is tested first because value() may be read only for an answer that arrived. A 304
    // passes and goes on to the decoder; a 404 does not.
    return result.isSuccess() && result.value().statusCode >= 200 && result.value().statusCode <= 399;
}

PromosDataError PromosResponseHandling::failure(const platform::HttpResult& result) const {
    if (result.isFailure()) {
        DLog::info("Network error: " + result.error().message, LogCallSite{__FILE__, function, __LINE__});
        return PromosDataError::noInternet;
    }
    DLog::error(statusDomain, "Api status error: statusCode(" + std::to_string(result.value().statusCode) + ")",
                LogCallSite{__FILE__, function, __LINE__});
    return PromosDataError::apiStatus;
}

void PromosResponseHandling::logMalformed(const std::string& decodingError, std::string_view body) const {
    std::string message = "Error while parsing JSON response " + decodingError;
    if (quotesBody) message = "    " + message + ".\n    Unable to parse JSON=" + quotedBody(body);
    DLog::error(deserializationDomain, message, LogCallSite{__FILE__, function, __LINE__});
}

std::string PromosResponseHandling::quotedBody(std::string_view body) {
    // Checked before the cut, which relies on well-formed continuation bytes.
    if (!platform::isValidUtf8(body)) return "[failed to decode data]";
    if (body.size() <= kQuotedBodyBytes) return std::string(body);
    // body[end] is the first byte left out, and it exists because the body is longer than end.
    // With a three-byte character at bytes 199 to 201, end steps from 200 back to 199 and the
    // whole character is dropped.
    std::size_t end = kQuotedBodyBytes;
    // Back off continuation bytes so the cut never splits a character.
    while (end > 0 && (static_cast<unsigned char>(body[end]) & 0xC0) == 0x80) --end;
    return std::string(body.substr(0, end)) + "…";
}

}  // namespace quorva
