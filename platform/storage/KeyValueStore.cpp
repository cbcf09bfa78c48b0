/*
 * Keeps one suite of preferences in memory as a JSON object and hands its whole text to a shared
 * writer after a change. Readers go through lookup, which prefers stored values to registered
 * defaults, and then convert the copy they get. The typed setters lead to setObject or remove,
 * which change the values under the mutex and call persistLocked. A store with an invalid suite
 * name has no file path and works in memory only.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/core/Base64.h"
#include "platform/core/Utf8.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BoundedJson.h"
#include "platform/storage/KeyValueStoreRegistry.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {

// from_chars skips no leading white space and accepts no plus sign, so both number readers below
// remove them first.
std::string_view trimmedLeft(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n')) {
        text.remove_prefix(1);
    }
    return text;
}

// Leading integer of a text, as preferences read numbers stored as text.
std::int64_t integerPrefix(std::string_view text) {
    text = trimmedLeft(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    // Parsing stops at the first character that does not fit: "12abc" gives 12. Without digits, or
    // when the number overflows, from_chars leaves the 0 in place.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double doublePrefix(std::string_view text) {
    text = trimmedLeft(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    // As with integers, a prefix is enough: "1.5kg" gives 1.5 and "kg" gives 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::int64_t clampToInteger(double value) {
    if (std::isnan(value)) return 0;
    // The bound is 2^63, one above the largest int64, which a double cannot hold exactly. Casting
    // a value outside the range would be undefined, so it is clamped; inside it the fraction is
    // cut, 2.9 to 2 and -2.9 to -2.
    if (value >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path directory, std::string suiteName,
                             std::shared_ptr<KeyValueStoreWriter> writer)
    : m_directory(std::move(directory)), m_suiteName(std::move(suiteName)), m_writer(std::move(writer)) {
    // With an invalid name m_filePath stays empty, which the other methods take as the sign that
    // there is no file.
    if (isValidSuiteName(m_suiteName)) {
        m_filePath = m_directory / (m_suiteName + ".json");
        // A store of the same file closed a moment ago may still have its last content queued.
        m_writer->flush(m_filePath);
        // Comes after the flush, because the temporary of a write still under way would be deleted
        // too.
        AtomicFile::removeLeftovers(m_filePath);
        load();
    }
}

// A destructor has nobody to report a failed write to, so the result is dropped.
KeyValueStore::~KeyValueStore() { (void)flush(); }

bool KeyValueStore::flush() {
    if (m_filePath.empty()) return false;
    return m_writer->flush(m_filePath);
}

std::shared_ptr<KeyValueStore> KeyValueStore::standard() { return KeyValueStoreRegistry::shared()->standard(); }

std::shared_ptr<KeyValueStore> KeyValueStore::suite(std::string_view name) {
    return KeyValueStoreRegistry::shared()->suite(name);
}

bool KeyValueStore::isValidSuiteName(std::string_view name) {
    // The name becomes a file name, so a slash or a dot name must not redirect it to another
    // folder.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

void KeyValueStore::load() {
    std::error_code error;
    // A missing file is the normal first start: the store begins empty.
    if (!std::filesystem::exists(m_filePath, error)) return;
    std::ifstream in(m_filePath, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    auto parsed = BoundedJson::parseOrDiscarded(content.str());
    if (parsed.is_object()) {
        *m_values = std::move(parsed);
        // Remembered so that persistLocked can tell whether a change alters the file. A file
        // formatted differently from dump(2) counts as changed and is rewritten at the next set or
        // remove.
        m_fileText = content.str();
        return;
    }
    // Keep the unreadable file for inspection rather than overwriting it on the next write.
    auto aside = m_filePath;
    aside += ".corrupt";
    // The store goes on with no values. An earlier ".corrupt" file of the suite is replaced, so
    // only the latest is kept.
    std::filesystem::rename(m_filePath, aside, error);
}

// The caller holds m_mutex, so texts reach the writer in the order of the changes. True means the
// text was handed over or was unchanged, not that it is on disk; flush is the call that asks the
// writer for the outcome.
bool KeyValueStore::persistLocked() {
    if (m_filePath.empty()) return false;
    std::string text = m_values->dump(2) + "\n";
    // A write that changes nothing (a tag or a version stored again at every launch) costs no
    // disk; after a failed write the file is written again.
    if (text == m_fileText && !m_writer->hasFailed(m_filePath)) return true;
    // Holds the last text handed to the writer even if writing it fails, which is why hasFailed is
    // asked above. It must be copied before the move on the next line.
    m_fileText = text;
    m_writer->write(m_filePath, std::move(text));
    return true;
}

// Returns a copy, so callers can convert the value after the mutex is released while other threads
// change the store.
std::optional<JsonValue> KeyValueStore::lookup(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    if (auto it = m_values->find(key); it != m_values->end()) return *it;
    if (auto it = m_defaults->find(key); it != m_defaults->end()) return *it;
    return std::nullopt;
}

std::optional<JsonValue> KeyValueStore::object(std::string_view key) const { return lookup(key); }

bool KeyValueStore::boolValue(std::string_view key) const {
    const auto value = lookup(key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number_integer()) return value->get<std::int64_t>() != 0;
    if (value->is_number_unsigned()) return value->get<std::uint64_t>() != 0;
    if (value->is_number_float()) return value->get<double>() != 0.0;
    if (value->is_string()) {
        // "YES", "true", "1"... read as true; anything else as false.
        std::string_view text = trimmedLeft(value->get_ref<const std::string&>());
        // One sign and then the leading zeros are dropped, and the first character left decides:
        // "-01" leaves "1" and is true, "0" leaves nothing and is false. The text "0.5" leaves
        // ".5" and is false, although the number 0.5 is true.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
        while (!text.empty() && text.front() == '0') text.remove_prefix(1);
        return !text.empty() && std::string_view("YyTt123456789").find(text.front()) != std::string_view::npos;
    }
    return false;
}

std::int64_t KeyValueStore::integer(std::string_view key) const {
    const auto value = lookup(key);
    if (!value) return 0;
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_number_integer()) return value->get<std::int64_t>();
    if (value->is_number_unsigned()) {
        const auto unsignedValue = value->get<std::uint64_t>();
        return unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(unsignedValue);
    }
    if (value->is_number_float()) return clampToInteger(value->get<double>());
    if (value->is_string()) return integerPrefix(value->get_ref<const std::string&>());
    return 0;
}

double KeyValueStore::doubleValue(std::string_view key) const {
    const auto value = lookup(key);
    if (!value) return 0.0;
    if (value->is_boolean()) return value->get<bool>() ? 1.0 : 0.0;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) return doublePrefix(value->get_ref<const std::string&>());
    return 0.0;
}

std::optional<std::string> KeyValueStore::string(std::string_view key) const {
    const auto value = lookup(key);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // Numbers are given as their JSON text, 42 as "42"; booleans, arrays and objects count as
    // absent.
    if (value->is_number()) return value->dump();
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> KeyValueStore::data(std::string_view key) const {
    const auto value = lookup(key);
    if (!value || !value->is_string()) return std::nullopt;
    // Bytes are stored as Base64 text, so nothing in the file tells them from an ordinary string;
    // the caller must know which kind a key holds.
    return base64Decode(value->get_ref<const std::string&>());
}

std::optional<std::vector<std::string>> KeyValueStore::stringArray(std::string_view key) const {
    const auto value = lookup(key);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<std::string> result;
    result.reserve(value->size());
    for (const auto& element : *value) {
        // One element of another type makes the whole array absent, so callers never get a
        // shortened list.
        if (!element.is_string()) return std::nullopt;
        result.push_back(element.get<std::string>());
    }
    return result;
}

std::optional<JsonValue> KeyValueStore::array(std::string_view key) const {
    auto value = lookup(key);
    if (!value || !value->is_array()) return std::nullopt;
    return value;
}

std::optional<JsonValue> KeyValueStore::dictionary(std::string_view key) const {
    auto value = lookup(key);
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

JsonValue KeyValueStore::dictionaryRepresentation() const {
    std::lock_guard lock(m_mutex);
    // Stored values only; registered defaults are left out.
    return *m_values;
}

bool KeyValueStore::setBool(std::string_view key, bool value) { return setObject(key, JsonValue(value)); }

bool KeyValueStore::setInteger(std::string_view key, std::int64_t value) { return setObject(key, JsonValue(value)); }

bool KeyValueStore::setDouble(std::string_view key, double value) {
    // JSON has no NaN or infinity; they are stored as absent.
    if (!std::isfinite(value)) return remove(key);
    return setObject(key, JsonValue(value));
}

bool KeyValueStore::setString(std::string_view key, std::optional<std::string> value) {
    if (!value) return remove(key);
    return setObject(key, JsonValue(std::move(*value)));
}

bool KeyValueStore::setData(std::string_view key, std::optional<std::vector<std::uint8_t>> value) {
    if (!value) return remove(key);
    return setObject(key, JsonValue(base64Encode(*value)));
}

bool KeyValueStore::setStringArray(std::string_view key, std::optional<std::vector<std::string>> value) {
    if (!value) return remove(key);
    return setObject(key, JsonValue(std::move(*value)));
}

bool KeyValueStore::setDictionary(std::string_view key, std::optional<JsonValue> value) {
    // A value of another type is refused and the stored one stays. An absent value passes on to
    // setObject, which removes the key.
    if (value && !value->is_object()) return false;
    return setObject(key, std::move(value));
}

bool KeyValueStore::setObject(std::string_view key, std::optional<JsonValue> value) {
    // Null means removal, so setting it lets a registered default show again. This comes before
    // the lock, because remove takes the same mutex itself.
    if (!value || value->is_null()) return remove(key);
    // Texts that are not UTF-8 cannot be written as JSON; kept in memory they would make
    // every later write of the suite fail.
    if (!isValidUtf8(key) || !BoundedJson::isPrintable(*value)) return false;
    std::lock_guard lock(m_mutex);
    (*m_values)[std::string(key)] = std::move(*value);
    // For a store without a file this returns false, although the value is now set in memory.
    return persistLocked();
}

bool KeyValueStore::remove(std::string_view key) {
    std::lock_guard lock(m_mutex);
    // Only the stored value goes; a default for the key becomes visible again. When the key was
    // not stored the text stays the same, and persistLocked normally skips the write.
    if (auto it = m_values->find(key); it != m_values->end()) m_values->erase(it);
    return persistLocked();
}

void KeyValueStore::registerDefaults(const JsonValue& defaults) {
    if (!defaults.is_object()) return;
    std::lock_guard lock(m_mutex);
    // Merged key by key: a later call replaces defaults of the same name and keeps the rest.
    // Nothing is persisted, so defaults must be registered again for each new store object.
    for (const auto& [key, value] : defaults.items()) (*m_defaults)[key] = value;
}

}  // namespace platform
