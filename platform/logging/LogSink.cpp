/*
 * Formats a record with a replaceable formatter and passes the finished line to a spdlog sink,
 * which adds only the line end. One mutex covers formatting, writing and swapping the formatter,
 * so lines from several threads do not mix.
 */
#include "platform/logging/LogSink.h"

#include <spdlog/details/log_msg.h>
#include <spdlog/formatter.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace platform {

namespace {

// The facility formats; spdlog only writes the finished line.
class PassThroughFormatter final : public spdlog::formatter {
public:
    void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override {
        dest.append(msg.payload.data(), msg.payload.data() + msg.payload.size());
        dest.push_back('\n');
    }
    std::unique_ptr<spdlog::formatter> clone() const override {
        return std::make_unique<PassThroughFormatter>();
    }
};

class DefaultFormatter final : public LogFormatterProtocol {
public:
    std::string format(const LogMessage& message) const override { return message.message; }
};

}  // namespace

LogSink::LogSink(std::shared_ptr<spdlog::sinks::sink> sink)
    : m_sink(std::move(sink)), m_formatter(std::make_shared<DefaultFormatter>()) {
    // Replaces spdlog's default pattern, which would put its own time and level before the line.
    m_sink->set_formatter(std::make_unique<PassThroughFormatter>());
    // Trace is spdlog's lowest level, so the sink drops nothing itself; filtering is left to the
    // caller of write.
    m_sink->set_level(spdlog::level::trace);
}

std::shared_ptr<LogSink> LogSink::console() {
    // Handing out the same object on each call lets Logger::addSink recognise a console it already
    // has.
    static auto sink = std::shared_ptr<LogSink>(
        new LogSink(std::make_shared<spdlog::sinks::stderr_sink_mt>()));
    return sink;
}

// The stream is borrowed and must outlive the sink's last write. The true argument flushes it
// after each line.
std::shared_ptr<LogSink> LogSink::stream(std::ostream& out) {
    return std::shared_ptr<LogSink>(
        new LogSink(std::make_shared<spdlog::sinks::ostream_sink_mt>(out, true)));
}

// Must not be given null, since write calls the formatter unconditionally.
void LogSink::setFormatter(std::shared_ptr<const LogFormatterProtocol> formatter) {
    std::lock_guard lock(m_mutex);
    m_formatter = std::move(formatter);
}

void LogSink::write(const LogMessage& message) {
    std::lock_guard lock(m_mutex);
    // Runs under the lock, so a formatter must not write to this same sink.
    const std::string line = m_formatter->format(message);
    // The spdlog message only refers to the line and the record's texts, which therefore have to
    // live until log returns. Its info level is a constant, unrelated to the record's own.
    spdlog::details::log_msg msg(
        spdlog::source_loc{message.file.c_str(), static_cast<int>(message.line), message.function.c_str()},
        "", spdlog::level::info, spdlog::string_view_t(line.data(), line.size()));
    m_sink->log(msg);
    m_sink->flush();
}

}  // namespace platform
