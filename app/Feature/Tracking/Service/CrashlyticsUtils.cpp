/*
 * Describes the latest screen and the latest click as one line of text each, and sets them as
 * custom values on the shared crash reporter. Both setters build their text with
 * lastScreenDescription, which takes its time from dateDescription, so the two values share one
 * layout. Nothing is kept here between calls; each call sets its key again.
 */
#include "app/Feature/Tracking/Service/CrashlyticsUtils.h"

#include "platform/sdk/CrashReporter.h"

#include <ctime>

namespace quorva {

std::string CrashlyticsUtils::dateDescription(platform::Date date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm utc{};
    // Converts to UTC, which is what makes the literal "+0000" below true, and fills a local
    // struct instead of the static one gmtime shares between threads.
    gmtime_r(&seconds, &utc);
    // The text takes 25 characters and a terminator, so 32 bytes are enough for four-digit years.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S +0000", &utc);
    return buffer;
}

std::string CrashlyticsUtils::lastScreenDescription(const std::vector<std::string>& chapters, const std::string& name,
                                                    const std::string& file, int line, platform::Date now) {
    const auto slash = file.find_last_of('/');
    // "a/b/Home.cpp" becomes "Home.cpp"; a path without a slash is kept whole.
    const std::string fileName = slash == std::string::npos ? file : file.substr(slash + 1);
    std::string joined;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // Chapters "a" and "b" with the name "c" end as "a:b::c"; without chapters only "::c" is
        // left.
        if (i > 0) joined += ":";
        joined += chapters[i];
    }
    return dateDescription(now) + " " + fileName + "[" + std::to_string(line) + "] - " + joined + "::" + name;
}

void CrashlyticsUtils::setLastScreen(const std::vector<std::string>& chapters, const std::string& name,
                                     const std::optional<std::string>& sport, const std::optional<std::string>& competition,
                                     const std::optional<std::string>& event, const std::string& file, int line,
                                     platform::Date now) {
    std::string text = lastScreenDescription(chapters, name, file, line, now);
    // Presence decides, not content: an empty sport still adds "[s=]".
    if (sport) text += "[s=" + *sport + "]";
    if (competition) text += "[c=" + *competition + "]";
    if (event) text += "[e=" + *event + "]";
    platform::CrashReporter::shared().setCustomValue(text, kLastScreenKey);
}

void CrashlyticsUtils::setLastClick(const std::vector<std::string>& chapters, const std::string& name,
                                    const std::string& file, int line, platform::Date now) {
    platform::CrashReporter::shared().setCustomValue(lastScreenDescription(chapters, name, file, line, now),
                                                     kLastClickKey);
}

}  // namespace quorva
