/*
 * Merges file contents per path: write() records the newest text in m_waiting and queues one work
 * item, which takes the text found there when it runs and notes the outcome in m_failed. m_mutex
 * guards both containers but is released during the disk write, so callers can queue new text
 * meanwhile.
 */
#include "platform/storage/KeyValueStoreWriter.h"

#include "platform/concurrency/SerialQueue.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

KeyValueStoreWriter::KeyValueStoreWriter(std::shared_ptr<DispatchQueueProtocol> queue)
    : m_writes(std::make_shared<OrderedWriter>(std::move(queue))) {}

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
        // Looked up before the assignment, because operator[] creates the entry.
        const bool queued = m_waiting.count(path) != 0;
        m_waiting[path] = std::move(text);
        // One write takes whatever content is waiting when it runs.
        if (queued) return;
    }
    // The weak pointer lets the writer go while items are still queued; its destructor then writes
    // what is left in m_waiting.
    m_writes->write([weak = weak_from_this(), path] {
        if (const auto writer = weak.lock()) writer->writeWaiting(path);
    });
}

bool KeyValueStoreWriter::flush(const std::filesystem::path& path) {
    m_writes->flush();
    return !hasFailed(path);
}

bool KeyValueStoreWriter::hasFailed(const std::filesystem::path& path) {
    std::lock_guard lock(m_mutex);
    return m_failed.count(path) != 0;
}

void KeyValueStoreWriter::writeWaiting(const std::filesystem::path& path) {
    std::string text;
    {
        std::lock_guard lock(m_mutex);
        const auto waiting = m_waiting.find(path);
        if (waiting == m_waiting.end()) return;
        text = std::move(waiting->second);
        // Erased before the disk write, so text that arrives during it finds no entry and queues
        // another item.
        m_waiting.erase(waiting);
    }
    const bool written = AtomicFile::write(path, text).isSuccess();
    std::lock_guard lock(m_mutex);
    if (written) m_failed.erase(path);
    else m_failed.insert(path);
}

}  // namespace platform
