/*
 * Turns the values of a live-score node into maps of typed scores by event id for as long as the
 * node is observed. The two getters only pick the node and the log domain; map() opens the
 * observation and hands each value to read(), which tests keys with eventId() and entries with
 * event(). A bad entry is counted and skipped, so the others still reach the subscriber. read()
 * logs nothing itself: its warning is left to livescores() and map().
 */
#include "app/Data/Source/Livescore/LivescoreFirebaseDataSource.h"

#include "app/Utils/Logging/DLog.h"

#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

namespace quorva {

namespace {

std::optional<std::string> text(const platform::JsonValue& event, const char* key) {
    const auto found = event.find(key);
    if (found == event.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Only "st" decides whether an entry is readable: {"st": 2, "sc": 15} still gives a live event,
// without its liveScore, while an "st" of 4, 2.0 or "2" refuses the entry.
std::optional<LivescoreEventDataModel> event(const platform::JsonValue& value) {
    if (!value.is_object()) return std::nullopt;
    const auto status = value.find("st");
    if (status == value.end() || !status->is_number_integer()) return std::nullopt;
    const auto phase = livescoreEventStatusFromRawValue(status->get<std::int64_t>());
    if (!phase) return std::nullopt;
    // Filled by position: the order must follow the model's fields, and a swap among these four
    // optional texts would still compile.
    return LivescoreEventDataModel{*phase, text(value, "c"), text(value, "sr"), text(value, "sc"), text(value, "w")};
}

}  // namespace

std::optional<std::int64_t> LivescoreFirebaseDataSource::eventId(std::string_view key) {
    const char* first = key.data();
    const char* last = key.data() + key.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '+' || *first == '-')) ++first;
    // from_chars would take a second sign after the first one: digits only from here.
    if (first == last || *first < '0' || *first > '9') return std::nullopt;
    // Read without its sign, so that the lowest 64-bit value, whose magnitude is one more than the
    // highest, can be parsed too.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (error != std::errc() || end != last) return std::nullopt;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative) {
        if (magnitude > kMax) return std::nullopt;
        return static_cast<std::int64_t>(magnitude);
    }
    // For "-9223372036854775808" the magnitude is kMax + 1, which the signed type cannot hold
    // before it is negated, so the minimum is returned directly.
    if (magnitude > kMax + 1) return std::nullopt;
    return magnitude == kMax + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
}

LivescoreFirebaseDataSource::Reading LivescoreFirebaseDataSource::read(const platform::JsonValue& value,
                                                                         std::size_t maxEntries) {
    if (!value.is_object()) return {};
    // The map exists from here on, so an empty object gives an empty map, which subscribers
    // receive, unlike the absent one above.
    Reading reading{LivescoreEventMap{}, {}};
    std::size_t walked = 0;
    std::size_t refused = 0;
    // By kind of value: a handful of names, whatever the node holds.
    std::map<std::string_view, std::size_t> refusedKinds;
    for (const auto& [key, entry] : value.items()) {
        // Tested before counting, so the subtraction after the loop cannot wrap: 5003 entries with
        // a bound of 5000 leave 3 unread.
        if (walked == maxEntries) break;
        ++walked;
        const auto id = eventId(key);
        const auto record = id ? event(entry) : std::nullopt;
        if (!record) {
            ++refused;
            ++refusedKinds[entry.type_name()];
            continue;
        }
        (*reading.events)[*id] = *record;
    }
    const std::size_t unread = value.size() - walked;
    if (refused > 0 || unread > 0) {
        // The database's values are outside input: the line names their kind, not their content.
        std::string kinds;
        // The map's sorted order gives equal counts the same text, on which the comparison in
        // map() relies.
        for (const auto& [kind, count] : refusedKinds) {
            kinds += (kinds.empty() ? "" : ", ") + std::string(kind) + " " + std::to_string(count);
        }
        reading.warning = "Unable to parse livescore event data from Firebase RTDB: " + std::to_string(refused) + " of " +
                          std::to_string(walked) + " entries refused (" + kinds + "), " + std::to_string(unread) +
                          " past the first " + std::to_string(maxEntries) + " not read";
    }
    return reading;
}

std::optional<LivescoreEventMap> LivescoreFirebaseDataSource::livescores(const platform::JsonValue& value,
                                                                         std::size_t maxEntries) {
    auto reading = read(value, maxEntries);
    if (!reading.warning.empty()) DLOG_WARNING(reading.warning);
    return std::move(reading.events);
}

platform::Publisher<LivescoreEventMap> LivescoreFirebaseDataSource::getOddsBettingLivescores() {
    return map(oddsBettingNode, LogErrorDomain::technicalFirebaseLivescoreOddsBetting);
}

platform::Publisher<LivescoreEventMap> LivescoreFirebaseDataSource::getTombraSportsLivescores(std::int64_t numtirInterne) {
    return map(std::string(tombraSportsNode) + "/" + std::to_string(numtirInterne),
               LogErrorDomain::technicalFirebaseLivescoreTombraSports);
}

platform::Publisher<LivescoreEventMap> LivescoreFirebaseDataSource::map(const std::string& path,
                                                                        LogErrorDomain techError) const {
    auto database = m_databaseRef;
    return platform::Publisher<LivescoreEventMap>(
        [database, path, techError](std::function<void(const LivescoreEventMap&)> subscriber) {
            // A stream that keeps a node's junk while changing it logs the junk once.
            auto lastWarning = std::make_shared<std::string>();
            return database->observe(
                path,
                [subscriber, lastWarning](const platform::JsonValue& value) {
                    auto reading = read(value);
                    // Compared before the move empties it. A clean value resets the remembered
                    // line, so the same junk coming back is logged again.
                    if (!reading.warning.empty() && reading.warning != *lastWarning) DLOG_WARNING(reading.warning);
                    *lastWarning = std::move(reading.warning);
                    // A null or other non-object value is not passed on: the subscriber keeps what
                    // it last received.
                    if (reading.events) subscriber(*reading.events);
                },
                [subscriber, techError](const std::string& error) {
                    DLOG_ERROR_MESSAGE(techError, "Failed to get odds betting livescore, error: " + error);
                    subscriber(LivescoreEventMap{});
                });
        });
}

}  // namespace quorva
