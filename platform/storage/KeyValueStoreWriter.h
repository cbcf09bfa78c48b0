#pragma once

#include "platform/concurrency/OrderedWriter.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace platform {

// Writes the preference files behind their callers, so that a tap that stores a preference
// does not wait for the disk. Each write is still a synced atomic replace; the writes of one
// file keep their order, and a newer content replaces one that is still waiting, so the file
// always ends holding the last content given. Safe to use from any thread.
class KeyValueStoreWriter : public std::enable_shared_from_this<KeyValueStoreWriter> {
public:
    // Writes run as work items of `queue` (a serial queue of their own in the app).
    explicit KeyValueStoreWriter(std::shared_ptr<DispatchQueueProtocol> queue);
    // Writes what is still waiting, on the calling thread.
    ~KeyValueStoreWriter();
    KeyValueStoreWriter(const KeyValueStoreWriter&) = delete;
    KeyValueStoreWriter& operator=(const KeyValueStoreWriter&) = delete;

    // The writer shared by the process's stores, on a thread of its own.
    static std::shared_ptr<KeyValueStoreWriter> shared();

    // Queues `text` as the next content of `path`. Use through a shared pointer.
    void write(const std::filesystem::path& path, std::string text);
    // Puts what is queued for `path` on disk before returning: a write already running is
    // waited for, a waiting one is made on the calling thread (other files' too). False when
    // the last write of the file failed.
    bool flush(const std::filesystem::path& path);
    // Whether the last write of `path` failed.
    bool hasFailed(const std::filesystem::path& path);

private:
    // Writes the waiting content of `path`, if any.
    void writeWaiting(const std::filesystem::path& path);

    // Runs one file write at a time: an older content could otherwise be renamed over a newer.
    std::shared_ptr<OrderedWriter> m_writes;
    std::mutex m_mutex;
    std::map<std::filesystem::path, std::string> m_waiting;
    std::set<std::filesystem::path> m_failed;
};

}  // namespace platform
