/*
 * Copies event data into push values entry by entry under the same keys, and logs the entries it
 * leaves out.
 */
#include "app/Feature/Tracking/Service/BatchEventDataMapping.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

namespace {

// Only lists and empty values get here, as mapTo takes the other types first: a list of a and b
// reads ["a", "b"], an empty value nil.
std::string describe(const BatchEventSourceValue& value) {
    if (const auto* list = std::get_if<std::vector<std::string>>(&value)) {
        std::string text = "[";
        for (std::size_t i = 0; i < list->size(); ++i) text += (i ? ", \"" : "\"") + (*list)[i] + "\"";
        return text + "]";
    }
    return "nil";
}

}  // namespace

std::optional<std::map<std::string, platform::PushValue>> BatchEventDataMapping::mapTo(
    const std::optional<std::map<std::string, BatchEventSourceValue>>& sourceObject) const {
    // No data stays no data, while an empty map gives an empty map.
    if (!sourceObject) return std::nullopt;
    std::map<std::string, platform::PushValue> data;
    for (const auto& [key, value] : *sourceObject) {
        // The variant holds one type at a time, so the order of these tests does not matter: true
        // stays a Boolean and never becomes an integer.
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            data[key] = *integer;
        } else if (const auto* number = std::get_if<double>(&value)) {
            data[key] = *number;
        } else if (const auto* date = std::get_if<platform::Date>(&value)) {
            data[key] = *date;
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            data[key] = *text;
        } else if (const auto* boolean = std::get_if<bool>(&value)) {
            data[key] = *boolean;
        } else {
            DLOG_WARNING("Unable to map parameter: " + describe(value) + ", for key: " + key);
        }
    }
    return data;
}

}  // namespace quorva
