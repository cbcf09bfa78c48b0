/*
 * Renders a log record as a single string: local time to the second, call site, then message.
 */
#include "app/Utils/Logging/LogFormatter.h"

#include <ctime>

namespace quorva {

std::string LogFormatter::format(const platform::LogMessage& message) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(message.timestamp);
    std::tm local{};
    // Fills this call's own buffer, where localtime would use one shared between threads.
    localtime_r(&seconds, &local);
    // Nineteen characters and the terminator fit for a four-digit year.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(stamp) + " [" + message.fileName + ":" + message.function + ":" +
           std::to_string(message.line) + "]: " + message.message;
}

}  // namespace quorva
