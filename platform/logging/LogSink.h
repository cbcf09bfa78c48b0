#pragma once

#include "platform/logging/LogMessage.h"

#include <memory>
#include <mutex>
#include <ostream>

namespace spdlog::sinks {
class sink;
}

namespace platform {

// A destination of formatted log lines, written through spdlog.
class LogSink {
public:
    // The process's console (standard error, as a terminal shows it).
    static std::shared_ptr<LogSink> console();
    // Any stream; used by tests to read what a console would show.
    static std::shared_ptr<LogSink> stream(std::ostream& out);

    void setFormatter(std::shared_ptr<const LogFormatterProtocol> formatter);
    void write(const LogMessage& message);

private:
    explicit LogSink(std::shared_ptr<spdlog::sinks::sink> sink);

    std::mutex m_mutex;
    std::shared_ptr<spdlog::sinks::sink> m_sink;
    std::shared_ptr<const LogFormatterProtocol> m_formatter;
};

}  // namespace platform
