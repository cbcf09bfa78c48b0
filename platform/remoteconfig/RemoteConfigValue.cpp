/*
 * Reads one configuration text as a number, a Boolean or JSON. The readings are independent, leave
 * the text unchanged and report absent or unreadable text as 0, false or no value.
 */
#include "platform/remoteconfig/RemoteConfigValue.h"

#include "platform/storage/BoundedJson.h"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

namespace platform {

double RemoteConfigValue::numberValue() const {
    if (!m_text) return 0;
    // A point for the decimals whatever the process locale; leading blanks and a plus sign are
    // allowed, what follows the number is left.
    const char* begin = m_text->data();
    const char* const end = begin + m_text->size();
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    // from_chars() takes a minus sign but no plus, so "+1.5" is read from the 1.
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    const auto read = std::from_chars(begin, end, value);
    // Text without a leading number, such as "abc", and numbers beyond a double's range both give
    // 0.
    return read.ec == std::errc() ? value : 0;
}

bool RemoteConfigValue::boolValue() const {
    if (!m_text) return false;
    std::size_t i = 0;
    const std::string& text = *m_text;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
    // Only zeros were left, as in "000" or "+0". "007" goes on to the 7 and is true; "0.5" stops
    // at the point and is false.
    if (i >= text.size()) return false;
    const char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::optional<JsonValue> RemoteConfigValue::jsonValue() const {
    if (!m_text) return std::nullopt;
    auto parsed = BoundedJson::parseOrDiscarded(*m_text);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

}  // namespace platform
