/*
 * Reads and writes typed settings by passing them to the key-value store. Booleans, integers, text
 * and bytes use the store's own forms, while dates and URLs are wrapped in a one-key JSON object
 * whose tag tells the reader what the value is. A stored value of the wrong shape reads as absent
 * for text, dates and URLs.
 */
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"

#include "platform/core/DateRange.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace quorva {

namespace {

constexpr const char* dateTag = "$date";
constexpr const char* urlTag = "$url";

// Unwraps {"$date": 12.5} to 12.5 when asked for that tag; a bare 12.5, another tag or an extra
// key gives nothing. The contains test also protects the lookup below, because [] on a const JSON
// object is undefined for a missing key.
std::optional<platform::JsonValue> tagged(const std::optional<platform::JsonValue>& value, const char* tag) {
    if (!value || !value->is_object() || value->size() != 1 || !value->contains(tag)) return std::nullopt;
    return (*value)[tag];
}

}  // namespace

UserDefaultsDataSource::UserDefaultsDataSource(std::shared_ptr<platform::KeyValueStore> store)
    : m_store(std::move(store)) {}

bool UserDefaultsDataSource::boolForKey(std::string_view key) const { return m_store->boolValue(key); }

std::int64_t UserDefaultsDataSource::integerForKey(std::string_view key) const { return m_store->integer(key); }

std::optional<platform::Date> UserDefaultsDataSource::dateForKey(std::string_view key) const {
    const auto seconds = tagged(m_store->object(key), dateTag);
    if (!seconds || !seconds->is_number()) return std::nullopt;
    // The file can be edited or damaged: a value past what a date holds reads as none.
    return platform::DateRange::fromSeconds(seconds->get<double>());
}

std::optional<std::string> UserDefaultsDataSource::stringForKey(std::string_view key) const {
    const auto value = m_store->object(key);
    // The type test has to come first: get<std::string>() throws when the JSON value is not a
    // string.
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<std::vector<std::uint8_t>> UserDefaultsDataSource::dataForKey(std::string_view key) const {
    return m_store->data(key);
}

std::optional<platform::Url> UserDefaultsDataSource::urlForKey(std::string_view key) const {
    const auto text = tagged(m_store->object(key), urlTag);
    if (!text || !text->is_string()) return std::nullopt;
    return platform::Url::fromString(text->get<std::string>());
}

void UserDefaultsDataSource::set(bool value, std::string_view key) { m_store->setBool(key, value); }

void UserDefaultsDataSource::set(std::int64_t value, std::string_view key) { m_store->setInteger(key, value); }

void UserDefaultsDataSource::set(std::optional<platform::Date> value, std::string_view key) {
    if (!value) {
        m_store->remove(key);
        return;
    }
    // Held as a double, so fractions of a second are kept: 1500 ms after the epoch becomes 1.5.
    const double seconds = std::chrono::duration<double>(value->time_since_epoch()).count();
    // The double braces make an object from a key-value pair. A single pair would make the array
    // ["$date", 1.5], which tagged() rejects on reading.
    m_store->setObject(key, platform::JsonValue{{dateTag, seconds}});
}

void UserDefaultsDataSource::set(std::optional<std::string> value, std::string_view key) {
    // The optional is passed on whole, so for text and bytes the removal of an absent value rests
    // with the store, not with a branch here.
    m_store->setString(key, std::move(value));
}

void UserDefaultsDataSource::set(std::optional<std::vector<std::uint8_t>> value, std::string_view key) {
    m_store->setData(key, std::move(value));
}

void UserDefaultsDataSource::set(std::optional<platform::Url> value, std::string_view key) {
    if (!value) {
        m_store->remove(key);
        return;
    }
    m_store->setObject(key, platform::JsonValue{{urlTag, value->absoluteString()}});
}

}  // namespace quorva
