#pragma once

#include "platform/storage/JsonValue.h"
#include "platform/storage/KeyValueStoreWriter.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Preferences of one suite, kept as one JSON object in `<directory>/<suite>.json`.
// Every write changes the values at once and persists behind the caller, through the writer,
// with a synced atomic replace, so a crash leaves the old or the new file; a store opened on a
// file waits for what is still queued for it, and a closed store has put its values on disk.
// A file that cannot be read as a JSON object is moved aside to `<file>.corrupt` and the suite
// starts empty. Safe to use from any thread.
class KeyValueStore {
public:
    static constexpr std::string_view kStandardSuiteName = "standard";

    // A suite name is a plain file name: not empty, no "/", not "." or "..". A store with an
    // unusable name keeps its values in memory only and its writes report failure.
    KeyValueStore(std::filesystem::path directory, std::string suiteName,
                  std::shared_ptr<KeyValueStoreWriter> writer = KeyValueStoreWriter::shared());
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Stores of the shared registry (see KeyValueStoreRegistry).
    static std::shared_ptr<KeyValueStore> standard();
    static std::shared_ptr<KeyValueStore> suite(std::string_view name);

    static bool isValidSuiteName(std::string_view name);

    const std::string& suiteName() const { return m_suiteName; }
    const std::filesystem::path& filePath() const { return m_filePath; }

    // Reads: a stored value first, then a registered default. A missing key reads false, 0,
    // 0.0 or absent. Numbers and texts convert into each other as preferences usually do.
    std::optional<JsonValue> object(std::string_view key) const;
    bool boolValue(std::string_view key) const;
    std::int64_t integer(std::string_view key) const;
    double doubleValue(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    // Bytes are stored as Base64 text.
    std::optional<std::vector<std::uint8_t>> data(std::string_view key) const;
    // Absent unless the value is an array of texts only.
    std::optional<std::vector<std::string>> stringArray(std::string_view key) const;
    std::optional<JsonValue> array(std::string_view key) const;
    std::optional<JsonValue> dictionary(std::string_view key) const;
    // Stored values only (registered defaults not included).
    JsonValue dictionaryRepresentation() const;

    // Writes return false when the value cannot be stored (a store with an unusable name, a text
    // that is not UTF-8); the file is written behind the caller.
    bool setBool(std::string_view key, bool value);
    bool setInteger(std::string_view key, std::int64_t value);
    bool setDouble(std::string_view key, double value);
    bool setString(std::string_view key, std::optional<std::string> value);
    bool setData(std::string_view key, std::optional<std::vector<std::uint8_t>> value);
    bool setStringArray(std::string_view key, std::optional<std::vector<std::string>> value);
    // An object value; absent removes the key.
    bool setDictionary(std::string_view key, std::optional<JsonValue> value);
    // Any JSON value; absent (or a JSON null) removes the key.
    bool setObject(std::string_view key, std::optional<JsonValue> value);
    bool set(std::string_view key, std::nullopt_t) { return remove(key); }
    bool remove(std::string_view key);

    // Puts the values on disk before returning; false when the file could not be written (the
    // values are kept in memory).
    bool flush();

    // Fallback values read when a key is not stored; never persisted. Keys of `defaults`
    // (a JSON object) replace earlier registrations.
    void registerDefaults(const JsonValue& defaults);

private:
    void load();
    bool persistLocked();
    std::optional<JsonValue> lookup(std::string_view key) const;

    std::filesystem::path m_directory;
    std::string m_suiteName;
    std::filesystem::path m_filePath;
    std::shared_ptr<KeyValueStoreWriter> m_writer;
    mutable std::mutex m_mutex;
    // What the file holds as far as this store knows: read at load, then each content queued.
    std::string m_fileText;
    JsonHolder m_values;
    JsonHolder m_defaults;
};

}  // namespace platform
