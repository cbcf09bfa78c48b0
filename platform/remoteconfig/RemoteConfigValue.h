#pragma once

#include "platform/storage/JsonValue.h"

#include <optional>
#include <string>

namespace platform {

// Where a value came from: the activated remote document, the in-app defaults, or neither.
enum class RemoteConfigSource { remote, defaultValue, staticValue };

// One key's value as text, with the client's readings of it.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::optional<std::string> text, RemoteConfigSource source)
        : m_text(std::move(text)), m_source(source) {}

    RemoteConfigSource source() const { return m_source; }
    // Absent for a key with neither a remote value nor a default.
    const std::optional<std::string>& stringValue() const { return m_text; }
    // The leading decimal number of the text ("12", "1.5", "3 days" gives 3); 0 otherwise.
    double numberValue() const;
    // True when the text starts (after blanks) with Y, y, T, t or a non-zero digit, as a
    // preference reads "YES", "true" or "1"; false otherwise.
    bool boolValue() const;
    // The raw bytes of the text (empty when absent).
    std::string dataValue() const { return m_text.value_or(""); }
    // The text parsed as JSON; absent when it is not JSON.
    std::optional<JsonValue> jsonValue() const;

    bool operator==(const RemoteConfigValue&) const = default;

private:
    std::optional<std::string> m_text;
    RemoteConfigSource m_source = RemoteConfigSource::staticValue;
};

}  // namespace platform
