#include "platform/objectstore/PropertyCodec.h"

#include "platform/storage/BoundedJson.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform {

namespace {

// A text that is not UTF-8 (bytes read from a database, a header) cannot be a JSON string;
// it is kept as the array of its byte values so that it reads back unchanged.
JsonValue element(const std::string& text) {
    JsonValue value(text);
    if (BoundedJson::isPrintable(value)) return value;
    JsonValue bytes = JsonValue::array();
    for (const unsigned char byte : text) bytes.push_back(byte);
    return bytes;
}

std::optional<std::string> text(const JsonValue& element) {
    if (element.is_string()) return element.get<std::string>();
    if (!element.is_array()) return std::nullopt;
    std::string bytes;
    for (const auto& byte : element) {
        if (!byte.is_number_unsigned() || byte.get<std::uint64_t>() > 0xFF) return std::nullopt;
        bytes.push_back(static_cast<char>(byte.get<std::uint64_t>()));
    }
    return bytes;
}

}  // namespace

std::string PropertyCodec<std::vector<std::string>>::encode(const std::vector<std::string>& v) {
    JsonValue list = JsonValue::array();
    for (const auto& item : v) list.push_back(element(item));
    return list.dump();
}

std::vector<std::string> PropertyCodec<std::vector<std::string>>::decode(const std::string& text) {
    const auto parsed = BoundedJson::parseOrDiscarded(text);
    std::vector<std::string> values;
    if (!parsed.is_array()) return values;
    for (const auto& item : parsed) {
        if (auto value = platform::text(item)) values.push_back(std::move(*value));
    }
    return values;
}

}  // namespace platform
