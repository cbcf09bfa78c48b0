/*
 * Converts pool-game picks to and from the compact text kept in the store. entry() and
 * canceledEntry() write the form that parse() reads back.
 */
#include "app/Data/Source/Store/TombraSportsBetLineFormat.h"

#include "platform/core/NumberReading.h"

#include <algorithm>

namespace quorva {

// Labels are joined without escaping, so they must not contain a comma or a colon.
std::string TombraSportsBetLineFormat::entry(std::int64_t key, const std::vector<std::string>& labels) {
    std::string text = std::to_string(key) + ":";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i) text += ',';
        text += labels[i];
    }
    return text;
}

std::string TombraSportsBetLineFormat::canceledEntry(std::int64_t key) {
    return std::to_string(key) + ":" + std::string(canceledLabel);
}

TombraSportsBetLineEntry TombraSportsBetLineFormat::parse(std::string_view entry) {
    TombraSportsBetLineEntry parsed;
    const auto firstColon = entry.find(':');
    const auto key = platform::NumberReading::integer<std::int64_t>(entry.substr(0, firstColon));
    if (!key) return parsed;
    parsed.key = *key;
    // The labels are the last colon-separated piece, which is the key itself without colon.
    const auto lastColon = entry.rfind(':');
    // For "4711:1,N" the key is 4711 and the rest is "1,N", giving the labels "1" and "N". An
    // empty rest still gives one empty label.
    std::string_view rest = lastColon == std::string_view::npos ? entry : entry.substr(lastColon + 1);
    while (true) {
        const auto comma = rest.find(',');
        parsed.labels.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    // Only a lone "A" means cancelled; in "4711:A,1" it stays an ordinary label.
    if (parsed.labels.size() == 1 && parsed.labels.front() == canceledLabel) {
        parsed.canceled = true;
        parsed.labels.clear();
    }
    return parsed;
}

// The match is exact, including upper and lower case.
bool TombraSportsBetLineFormat::isQuickPickMode(std::string_view text) {
    return std::find(quickPickModes.begin(), quickPickModes.end(), text) != quickPickModes.end();
}

}  // namespace quorva
