#pragma once

#include "platform/logging/LogFlag.h"
#include "platform/logging/LogMessage.h"
#include "platform/logging/LogSink.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// The levelled logging facility: records pass the gate of the dynamic level, are
// stamped, and are written to every sink whose level contains their flag, on the
// facility's own thread. A synchronous record returns only after the sinks took it.
class Logger {
public:
    static Logger& shared();

    explicit Logger(std::shared_ptr<const ClockProtocol> clock = std::make_shared<SystemClock>());
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    std::uint32_t dynamicLevel() const { return m_dynamicLevel; }
    bool asyncLoggingEnabled() const { return m_asyncLogging; }

    void addSink(std::shared_ptr<LogSink> sink, std::uint32_t level);
    // Once it returns, the sink is written no more (records queued before it still reach it).
    void removeSink(const std::shared_ptr<LogSink>& sink);
    void removeAllSinks();
    void setClock(std::shared_ptr<const ClockProtocol> clock);

    void log(bool asynchronous, LogMessage message);
    // Returns once every record queued before the call has been written.
    void flush();

private:
    struct Entry {
        std::shared_ptr<LogSink> sink;
        std::uint32_t level;
    };
    struct Job {
        LogMessage message;
        std::shared_ptr<std::promise<void>> done;
    };

    void run();
    void write(const LogMessage& message);

    const std::uint32_t m_dynamicLevel = LogLevel::all;
    const bool m_asyncLogging = true;

    std::mutex m_mutex;
    // Held while records are written; m_mutex may be taken inside it, never the other way round.
    std::mutex m_writeMutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::vector<Entry> m_sinks;
    std::shared_ptr<const ClockProtocol> m_clock;
    std::thread m_thread;
};

}  // namespace platform
