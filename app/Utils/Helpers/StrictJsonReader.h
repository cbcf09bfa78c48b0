#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Result.h"
#include "platform/storage/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// Typed reading of the backend's JSON answers: a missing required key or a value of the wrong
// type refuses the whole answer; a key holding null counts as absent; other keys are ignored.
// Failures carry what went wrong and where ("[2].linkApp.type").
class StrictJsonReader {
public:
    using Json = platform::JsonValue;

    struct DecodingError {
        std::string text;
    };

    // The parsed body, refused past `maxBytes` or nested deeper than `maxDepth`.
    static platform::Result<Json, std::string> parse(std::string_view body, std::size_t maxBytes, std::size_t maxDepth);

    // The value under `key`; none when the key is missing or null.
    static const Json* field(const Json& object, const char* key);

    static DecodingError typeMismatch(const std::string& path, const char* expected);
    static DecodingError keyNotFound(const std::string& path);
    static DecodingError dataCorrupted(const std::string& path, const std::string& why);

    static std::optional<std::string> optionalString(const Json& object, const char* key, const std::string& path);
    static std::string requiredString(const Json& object, const char* key, const std::string& path);
    static std::optional<bool> optionalBool(const Json& object, const char* key, const std::string& path);
    // A whole number that a signed 64-bit integer holds; none for anything else, a larger
    // unsigned number included (taken as it is, it would wrap to a negative one).
    static std::optional<std::int64_t> wholeNumber(const Json& value);
    // Whole numbers that fit in 64 bits only.
    static std::int64_t integer(const Json& value, const std::string& path);
    static std::optional<std::int64_t> optionalInt(const Json& object, const char* key, const std::string& path);
    static std::optional<double> optionalDouble(const Json& object, const char* key, const std::string& path);
    // The feeds' dates ("2024-03-01T18:30:00.000+0100"); any other text refuses the answer.
    static std::optional<platform::Date> optionalDate(const Json& object, const char* key, const std::string& path);
    static const Json* optionalObject(const Json& object, const char* key, const std::string& path);
    static const Json* optionalArray(const Json& object, const char* key, const std::string& path);
    static void requireObject(const Json& value, const std::string& path);
};

}  // namespace quorva
