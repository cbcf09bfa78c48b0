#pragma once

#include "platform/core/Url.h"
#include "platform/net/HttpError.h"
#include "platform/storage/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// What the quick-pick and estimated-shares clients share: the URL of one pool, the reading
// of a bounded JSON answer and the wording of failures in the logs.
class TombraSportsPoolServiceRequest {
public:
    // Every "_GAME_ID_" and then every "_POOL_ID_" replaced by the numbers; none when the
    // result is not an absolute URL.
    static std::optional<platform::Url> url(std::string urlTemplate, std::int64_t gameId, std::int64_t poolId);

    static bool isSuccessStatus(int statusCode) { return statusCode >= 200 && statusCode <= 299; }

    // The body parsed as JSON, refused past `maxBytes` or `maxDepth` and when empty.
    static std::optional<platform::JsonValue> parse(std::string_view body, std::size_t maxBytes, std::size_t maxDepth,
                                                    std::string& error);

    // The object's text under `key`; none when missing or not a text.
    static std::optional<std::string> text(const platform::JsonValue& object, const char* key);

    static std::string describe(const platform::HttpError& error);
};

}  // namespace quorva
