#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <string>

namespace platform {

// One record handed to the logging facility.
struct LogMessage {
    std::string message;
    std::uint32_t level = 0;
    std::uint32_t flag = 0;
    std::int64_t context = 0;
    std::string file;      // caller's source path
    std::string function;  // may be empty
    std::uint32_t line = 0;
    // Filled by the facility.
    std::string fileName;  // last path component without its extension
    Date timestamp{};

    // "dir/A.ext" -> "A"; the text after the last "." is cut off.
    static std::string fileNameOf(const std::string& path);
};

class LogFormatterProtocol {
public:
    virtual ~LogFormatterProtocol() = default;
    virtual std::string format(const LogMessage& message) const = 0;
};

}  // namespace platform
