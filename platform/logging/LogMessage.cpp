/*
 * Derives a record's short file name from its source path.
 */
#include "platform/logging/LogMessage.h"

namespace platform {

std::string LogMessage::fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Searched after the directory is gone, so "a.b/C" gives "C".
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace platform
