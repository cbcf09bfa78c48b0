/*
 * Turns a configured URL template into the address of one pool, reads a size-bounded answer as
 * JSON, and words transport failures for the logs. The helpers keep no state: a client builds its
 * URL first, and a response decoder later calls parse on the body and may call text on the object
 * it gave. A refusal comes back as an empty optional, and parse also puts the reason in `error`.
 */
#include "app/Feature/TombraSports/Data/Remote/TombraSportsPoolServiceRequest.h"

#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace quorva {

namespace {

void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes after the inserted number, so a replacement is not scanned again. With id
    // 42, "/_GAME_ID_/x" matches at 1, becomes "/42/x", and the next search starts at 3.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

std::optional<platform::Url> TombraSportsPoolServiceRequest::url(std::string urlTemplate, std::int64_t gameId,
                                                                  std::int64_t poolId) {
    replaceAll(urlTemplate, "_GAME_ID_", std::to_string(gameId));
    replaceAll(urlTemplate, "_POOL_ID_", std::to_string(poolId));
    auto url = platform::Url::fromString(urlTemplate);
    // Text that parses as a relative address has no scheme or host to send a request to, so it
    // counts as no URL.
    if (!url || !url->scheme() || !url->host()) return std::nullopt;
    return url;
}

std::optional<platform::JsonValue> TombraSportsPoolServiceRequest::parse(std::string_view body, std::size_t maxBytes,
                                                                         std::size_t maxDepth, std::string& error) {
    if (body.empty()) {
        error = "the body is empty";
        return std::nullopt;
    }
    // Checked before the parse, so an oversized body costs no parsing; a body of exactly maxBytes
    // is still accepted.
    if (body.size() > maxBytes) {
        error = "the body is longer than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    auto parsed = platform::BoundedJson::parse(body, maxDepth);
    if (parsed.isFailure()) {
        error = "the body is not JSON: " + parsed.error();
        return std::nullopt;
    }
    return std::move(parsed).value();
}

std::optional<std::string> TombraSportsPoolServiceRequest::text(const platform::JsonValue& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    // A number is not converted: {"code": 5} gives none, {"code": "5"} gives "5".
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::string TombraSportsPoolServiceRequest::describe(const platform::HttpError& error) {
    std::string text = "code " + std::to_string(error.code) + " " + error.message;
    if (!error.detail.empty()) text += " (" + error.detail + ")";
    return text;
}

}  // namespace quorva
