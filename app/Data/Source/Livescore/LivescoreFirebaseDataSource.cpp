#include "app/Data/Source/Livescore/LivescoreFirebaseDataSource.h"

#include "app/Utils/Logging/DLog.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace quorva {

namespace {

std::optional<std::int64_t> eventId(const std::string& key) {
    const char* first = key.data();
    const char* last = key.data() + key.size();
    if (first != last && *first == '+') ++first;
    std::int64_t value = 0;
    if (first == last) return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<std::string> text(const platform::JsonValue& event, const char* key) {
    const auto found = event.find(key);
    if (found == event.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<LivescoreEventDataModel> event(const platform::JsonValue& value) {
    if (!value.is_object()) return std::nullopt;
    const auto status = value.find("st");
    if (status == value.end() || !status->is_number_integer()) return std::nullopt;
    const auto phase = livescoreEventStatusFromRawValue(status->get<std::int64_t>());
    if (!phase) return std::nullopt;
    return LivescoreEventDataModel{*phase, text(value, "c"), text(value, "sr"), text(value, "sc"), text(value, "w")};
}

}  // namespace

std::optional<LivescoreEventMap> LivescoreFirebaseDataSource::livescores(const platform::JsonValue& value) {
    if (!value.is_object()) return std::nullopt;
    LivescoreEventMap events;
    for (const auto& [key, entry] : value.items()) {
        const auto id = eventId(key);
        const auto record = id ? event(entry) : std::nullopt;
        if (!record) {
            DLOG_WARNING("Unable to parse livescore event data from Firebase RTDB, key=" + key +
                         ", value=" + entry.dump(-1, ' ', false, platform::JsonValue::error_handler_t::replace));
            continue;
        }
        events[*id] = *record;
    }
    return events;
}

platform::Publisher<LivescoreEventMap> LivescoreFirebaseDataSource::getOddsBettingLivescores() {
    return map(oddsBettingNode, LogErrorDomain::technicalFirebaseLivescoreOddsBetting);
}

platform::Publisher<LivescoreEventMap> LivescoreFirebaseDataSource::map(const std::string& path,
                                                                        LogErrorDomain techError) const {
    auto database = m_databaseRef;
    return platform::Publisher<LivescoreEventMap>(
        [database, path, techError](std::function<void(const LivescoreEventMap&)> subscriber) {
            return database->observe(
                path,
                [subscriber](const platform::JsonValue& value) {
                    if (auto events = livescores(value)) subscriber(*events);
                },
                [subscriber, techError](const std::string& error) {
                    DLOG_ERROR_MESSAGE(techError, "Failed to get odds betting livescore, error: " + error);
                    subscriber(LivescoreEventMap{});
                });
        });
}

}  // namespace quorva
