/*
 * Turns the body of a top-events answer into a short list, strict about the whole and lenient
 * about its parts. A body that is too large, is not JSON or has no events array is an error. The
 * array is then walked in order, and an entry is kept when its five fields pass the two helpers
 * and its id is above zero.
 */
#include "tools/widgets/TopEventsFeed.h"

#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace quorva::widgets {

namespace {

// An empty string reads as missing, and so does one above the limit, which counts bytes: "é" takes
// two in UTF-8.
std::optional<std::string> text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    const auto& value = found->get_ref<const std::string&>();
    if (value.empty() || value.size() > TopEventsFeed::kMaxTextBytes) return std::nullopt;
    return value;
}

// 12.0 and "12" both read as missing, since neither is a JSON integer.
std::optional<std::int64_t> integer(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

}  // namespace

platform::Result<std::vector<TopEvent>, std::string> TopEventsFeed::decode(std::string_view body) {
    if (body.size() > kMaxBytes) return platform::err(std::string("The top events are too large"));
    auto parsed = platform::BoundedJson::parse(body, 8);
    if (parsed.isFailure()) return platform::err("The top events are not JSON: " + parsed.error());
    const auto& root = parsed.value();
    if (!root.is_object()) return platform::err(std::string("The top events are not an object"));
    const auto events = root.find("events");
    if (events == root.end() || !events->is_array()) return platform::err(std::string("No list of top events"));
    std::vector<TopEvent> decoded;
    for (const auto& entry : *events) {
        // Counts kept events, not entries read: after two dropped entries the walk can reach the
        // seventh.
        if (decoded.size() == kMaxEvents) break;
        if (!entry.is_object()) continue;
        const auto id = integer(entry, "id");
        const auto sport = text(entry, "sport");
        const auto competition = text(entry, "competition");
        const auto name = text(entry, "name");
        const auto start = integer(entry, "start");
        if (!id || *id <= 0 || !sport || !competition || !name || !start) continue;
        decoded.push_back({*id, *sport, *competition, *name, *start});
    }
    return platform::ok(std::move(decoded));
}

}  // namespace quorva::widgets
