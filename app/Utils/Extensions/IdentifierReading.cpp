#include "app/Utils/Extensions/IdentifierReading.h"

#include "app/Utils/Logging/DLog.h"
#include "platform/core/NumberReading.h"

#include <string>

namespace quorva {

namespace {

// Enough of the text to recognise it; the rest of a long text could flood the log.
constexpr std::size_t kShownLength = 40;

std::string shown(std::string_view text) {
    std::string result;
    for (const char c : text.substr(0, kShownLength)) {
        result += c >= 0x20 && c < 0x7f ? c : '?';
    }
    if (text.size() > kShownLength) result += "...";
    return result;
}

}  // namespace

std::optional<std::int64_t> IdentifierReading::read(std::string_view text, std::string_view source) {
    auto value = platform::NumberReading::integer<std::int64_t>(text);
    if (!value) {
        DLOG_WARNING("Ignoring " + std::string(source) + " \"" + shown(text) + "\": not a whole decimal integer");
    }
    return value;
}

}  // namespace quorva
