/*
 * Keeps a JSON value behind a pointer that is never null, so the accessors need no check. Copies
 * duplicate the value, while moves swap pointers.
 */
#include "platform/storage/JsonValue.h"

#include <nlohmann/json.hpp>

namespace platform {

JsonHolder::JsonHolder() : m_value(std::make_unique<JsonValue>(JsonValue::object())) {}

JsonHolder::JsonHolder(JsonValue value) : m_value(std::make_unique<JsonValue>(std::move(value))) {}

JsonHolder::JsonHolder(const JsonHolder& other) : m_value(std::make_unique<JsonValue>(*other.m_value)) {}

// The moved-from holder keeps a value, so it stays usable.
JsonHolder::JsonHolder(JsonHolder&& other) : m_value(std::make_unique<JsonValue>()) {
    // The source takes the JSON null made above.
    m_value.swap(other.m_value);
}

JsonHolder& JsonHolder::operator=(const JsonHolder& other) {
    if (this != &other) *m_value = *other.m_value;
    return *this;
}

JsonHolder& JsonHolder::operator=(JsonHolder&& other) noexcept {
    // The source receives this holder's old value; moving onto itself changes nothing.
    m_value.swap(other.m_value);
    return *this;
}

JsonHolder::~JsonHolder() = default;

}  // namespace platform
