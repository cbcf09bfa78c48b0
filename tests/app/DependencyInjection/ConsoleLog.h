#pragma once

#include "app/Utils/Logging/LogFormatter.h"
#include "platform/logging/Logger.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quorva::test {

// What the app writes to its console from this one's making to its first reading (warnings
// and errors, in the console's line format).
class ConsoleLog {
public:
    ConsoleLog() : m_sink(platform::LogSink::stream(m_text)) {
        m_sink->setFormatter(std::make_shared<LogFormatter>());
        platform::Logger::shared().addSink(m_sink, platform::LogLevel::warning);
    }
    ~ConsoleLog() { platform::Logger::shared().removeSink(m_sink); }
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    // Every line written until the call, which ends the keeping; a record's lines stay apart,
    // so its level word and its message are each a line of their own.
    std::vector<std::string> lines() {
        platform::Logger::shared().removeSink(m_sink);
        std::vector<std::string> lines;
        std::istringstream in(m_text.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The records whose level line holds `level` ("ERROR", "WARNING"), each with its message.
    std::vector<std::string> records(const std::string& level) {
        const auto all = lines();
        std::vector<std::string> found;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].find("]: " + level + " ") == std::string::npos) continue;
            // The level line, the marks, then the message.
            found.push_back(i + 2 < all.size() ? all[i + 2] : all[i]);
        }
        return found;
    }

private:
    std::ostringstream m_text;
    std::shared_ptr<platform::LogSink> m_sink;
};

}  // namespace quorva::test
