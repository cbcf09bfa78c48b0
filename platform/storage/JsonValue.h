#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace platform {

// Value model of stored preferences and of the bundle's information dictionary. Only the
// declaration here: the library's full header is large, so only the files that read or build
// JSON include <nlohmann/json.hpp>.
using JsonValue = nlohmann::json;

// A JSON value kept by a type whose header stays free of the full library: copied by value,
// an empty object until set.
class JsonHolder {
public:
    JsonHolder();
    explicit JsonHolder(JsonValue value);
    JsonHolder(const JsonHolder& other);
    JsonHolder(JsonHolder&& other);
    JsonHolder& operator=(const JsonHolder& other);
    JsonHolder& operator=(JsonHolder&& other) noexcept;
    ~JsonHolder();

    JsonValue& operator*() { return *m_value; }
    const JsonValue& operator*() const { return *m_value; }
    JsonValue* operator->() { return m_value.get(); }
    const JsonValue* operator->() const { return m_value.get(); }

private:
    std::unique_ptr<JsonValue> m_value;
};

}  // namespace platform
