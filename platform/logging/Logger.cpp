/*
 * Callers queue jobs under m_mutex, and one worker thread takes them off in order and writes them
 * to the sinks. A job may carry a promise, which the worker fulfils once it has dealt with the
 * job; synchronous logging, flushing and sink removal wait on that. Such a wait must not happen on
 * the worker itself, for instance inside a formatter, because it would never end.
 */
#include "platform/logging/Logger.h"

namespace platform {

Logger& Logger::shared() {
    static Logger logger;
    return logger;
}

// The thread is the last member, so the state that run uses exists before it starts.
Logger::Logger(std::shared_ptr<const ClockProtocol> clock)
    : m_clock(std::move(clock)), m_thread([this] { run(); }) {}

// The flag is set under the lock so that the worker cannot miss it between testing its condition
// and going to sleep. Jobs still queued are written before the join returns.
Logger::~Logger() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Logger::addSink(std::shared_ptr<LogSink> sink, std::uint32_t level) {
    std::lock_guard lock(m_mutex);
    // A second launch in one process sets up the same console again: it keeps writing each line once.
    for (auto& entry : m_sinks) {
        if (entry.sink == sink) {
            entry.level = level;
            return;
        }
    }
    m_sinks.push_back({std::move(sink), level});
}

void Logger::removeSink(const std::shared_ptr<LogSink>& sink) {
    flush();
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_sinks, [&](const Entry& entry) { return entry.sink == sink; });
    }
    // A write already under way ends first: the sink's stream may go once this returns.
    std::lock_guard writing(m_writeMutex);
}

void Logger::removeAllSinks() {
    flush();
    std::lock_guard lock(m_mutex);
    m_sinks.clear();
}

void Logger::setClock(std::shared_ptr<const ClockProtocol> clock) {
    std::lock_guard lock(m_mutex);
    m_clock = std::move(clock);
}

void Logger::log(bool asynchronous, LogMessage message) {
    // The flag must lie in both the record's own level and the dynamic level. A record with flag 0
    // never passes, which leaves that value free for flush.
    if ((message.level & message.flag) == 0 || (m_dynamicLevel & message.flag) == 0) return;
    message.fileName = LogMessage::fileNameOf(message.file);
    std::shared_ptr<std::promise<void>> done;
    std::future<void> waited;
    {
        std::lock_guard lock(m_mutex);
        // Stamping and queueing under one lock gives records their times in queue order.
        message.timestamp = m_clock->date();
        if (!asynchronous) {
            done = std::make_shared<std::promise<void>>();
            waited = done->get_future();
        }
        m_jobs.push_back({std::move(message), done});
    }
    m_wake.notify_one();
    if (waited.valid()) waited.wait();
}

void Logger::flush() {
    auto done = std::make_shared<std::promise<void>>();
    auto waited = done->get_future();
    {
        std::lock_guard lock(m_mutex);
        // An empty record has flag 0, so the worker writes nothing for it and just fulfils the
        // promise, after the jobs queued earlier.
        m_jobs.push_back({LogMessage{}, done});
    }
    m_wake.notify_one();
    waited.wait();
}

void Logger::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty()) return;  // stopping and drained
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Released during the write so that callers can go on queueing while a sink is slow.
        lock.unlock();
        if (job.message.flag != 0) {
            std::lock_guard writing(m_writeMutex);
            std::vector<Entry> sinks;
            {
                // The list is copied only once m_writeMutex is held. removeSink erases first and
                // then takes that mutex, so a write that begins after its return cannot see the
                // removed sink.
                std::lock_guard copying(m_mutex);
                sinks = m_sinks;
            }
            for (const auto& entry : sinks) {
                if (entry.level & job.message.flag) entry.sink->write(job.message);
            }
        }
        if (job.done) job.done->set_value();
        lock.lock();
    }
}

}  // namespace platform
