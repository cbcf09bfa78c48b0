#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

// Runs a store's writes behind their callers, so that a tap that changes stored data does not
// wait for the disk. Each write still runs whole (a synced commit, say); only its thread
// changes. Writes run one at a time, in the order given. Safe to use from any thread.
class OrderedWriter : public std::enable_shared_from_this<OrderedWriter> {
public:
    // Writes run as work items of `queue` (a serial queue of their own in the app); without a
    // queue each write runs inside the call that gives it.
    explicit OrderedWriter(std::shared_ptr<DispatchQueueProtocol> queue);
    // Runs the writes still waiting, on the calling thread.
    ~OrderedWriter();
    OrderedWriter(const OrderedWriter&) = delete;
    OrderedWriter& operator=(const OrderedWriter&) = delete;

    // Whether writes run behind the caller (a queue was given).
    bool isBehind() const { return m_queue != nullptr; }

    // Queues `write` after those given before. Use through a shared pointer.
    void write(Work write);
    // Returns once every write given before has run: a running one is waited for, the waiting
    // ones run on the calling thread. Called from inside a write, returns at once.
    void flush();
    // Runs `write` after those given before, before returning, and gives back its result.
    template <class Body>
    auto writeNow(Body&& body) -> decltype(body()) {
        std::optional<decltype(body())> result;
        if (!isRunningWrite()) {
            write([&] { result.emplace(body()); });
            flush();
        }
        // Inside a write the queue cannot be waited for: the body runs at once.
        if (!result) result.emplace(body());
        return std::move(*result);
    }

private:
    // Runs the first waiting write, once the one running (if any) has ended; false when none waits.
    bool runNext(std::unique_lock<std::mutex>& lock);
    bool isRunningWrite();

    std::shared_ptr<DispatchQueueProtocol> m_queue;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::deque<Work> m_waiting;
    std::optional<std::thread::id> m_running;
};

}  // namespace platform
