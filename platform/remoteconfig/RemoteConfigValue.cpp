#include "platform/remoteconfig/RemoteConfigValue.h"

#include "platform/storage/BoundedJson.h"

#include <cctype>
#include <cstdlib>

namespace platform {

double RemoteConfigValue::numberValue() const {
    if (!m_text) return 0;
    const char* begin = m_text->c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return end == begin ? 0 : value;
}

bool RemoteConfigValue::boolValue() const {
    if (!m_text) return false;
    std::size_t i = 0;
    const std::string& text = *m_text;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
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
