#include "platform/concurrency/OrderedWriter.h"

namespace platform {

OrderedWriter::OrderedWriter(std::shared_ptr<DispatchQueueProtocol> queue) : m_queue(std::move(queue)) {}

OrderedWriter::~OrderedWriter() {
    // No write runs now: a running one holds the writer alive.
    for (auto& write : m_waiting) write();
}

void OrderedWriter::write(Work write) {
    if (!m_queue) {
        write();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(write));
    }
    // One work item per write; it finds nothing to do when a flush has run the write already.
    m_queue->async([weak = weak_from_this()] {
        const auto writer = weak.lock();
        if (!writer) return;
        std::unique_lock lock(writer->m_mutex);
        writer->runNext(lock);
    });
}

void OrderedWriter::flush() {
    std::unique_lock lock(m_mutex);
    if (m_running == std::this_thread::get_id()) return;
    while (runNext(lock)) {
    }
}

bool OrderedWriter::runNext(std::unique_lock<std::mutex>& lock) {
    // Two writes never run at once: the later one could otherwise end first.
    m_ended.wait(lock, [&] { return !m_running; });
    if (m_waiting.empty()) return false;
    Work write = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_running = std::this_thread::get_id();
    lock.unlock();
    // A write that throws still ends its turn, or every later one would wait forever.
    struct EndTurn {
        OrderedWriter& writer;
        std::unique_lock<std::mutex>& lock;
        ~EndTurn() {
            lock.lock();
            writer.m_running.reset();
            writer.m_ended.notify_all();
        }
    } endTurn{*this, lock};
    write();
    return true;
}

bool OrderedWriter::isRunningWrite() {
    std::lock_guard lock(m_mutex);
    return m_running == std::this_thread::get_id();
}

}  // namespace platform
