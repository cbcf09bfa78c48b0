#include "platform/storage/KeyValueStoreWriter.h"

#include "platform/concurrency/SerialQueue.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

KeyValueStoreWriter::KeyValueStoreWriter(std::shared_ptr<DispatchQueueProtocol> queue) : m_queue(std::move(queue)) {}

KeyValueStoreWriter::~KeyValueStoreWriter() {
    // No write runs now: a running one holds the writer alive.
    for (const auto& [path, text] : m_waiting) (void)AtomicFile::write(path, text);
}

std::shared_ptr<KeyValueStoreWriter> KeyValueStoreWriter::shared() {
    static const auto writer = std::make_shared<KeyValueStoreWriter>(std::make_shared<SerialQueue>("preferences-writer"));
    return writer;
}

void KeyValueStoreWriter::write(const std::filesystem::path& path, std::string text) {
    {
        std::lock_guard lock(m_mutex);
        const bool queued = m_waiting.count(path) != 0;
        m_waiting[path] = std::move(text);
        // One work item takes whatever content is waiting when it runs.
        if (queued) return;
    }
    m_queue->async([weak = weak_from_this(), path] {
        const auto writer = weak.lock();
        if (!writer) return;
        std::unique_lock lock(writer->m_mutex);
        writer->writeWaiting(path, lock);
    });
}

bool KeyValueStoreWriter::flush(const std::filesystem::path& path) {
    std::unique_lock lock(m_mutex);
    return writeWaiting(path, lock);
}

bool KeyValueStoreWriter::hasFailed(const std::filesystem::path& path) {
    std::lock_guard lock(m_mutex);
    return m_failed.count(path) != 0;
}

bool KeyValueStoreWriter::writeWaiting(const std::filesystem::path& path, std::unique_lock<std::mutex>& lock) {
    // Two writes of one file never run at once: the older could be renamed over the newer.
    m_written.wait(lock, [&] { return m_running.count(path) == 0; });
    const auto waiting = m_waiting.find(path);
    if (waiting != m_waiting.end()) {
        const std::string text = std::move(waiting->second);
        m_waiting.erase(waiting);
        m_running.insert(path);
        lock.unlock();
        const bool written = AtomicFile::write(path, text).isSuccess();
        lock.lock();
        m_running.erase(path);
        if (written) m_failed.erase(path);
        else m_failed.insert(path);
        m_written.notify_all();
    }
    return m_failed.count(path) == 0;
}

}  // namespace platform
