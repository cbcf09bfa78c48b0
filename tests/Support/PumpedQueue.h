#pragma once

#include "platform/concurrency/ManualQueue.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace testsupport {

// The manually pumped queue, for work that other threads (a transport's worker) post to
// it: the test thread runs the work and can wait, with a bound, for more to arrive.
class PumpedQueue final : public platform::DispatchQueueProtocol {
public:
    void async(platform::Work work) override {
        m_queue.async(std::move(work));
        posted();
    }
    void asyncAfter(platform::TimePoint deadline, platform::Work work) override {
        m_queue.asyncAfter(deadline, std::move(work));
        posted();
    }
    platform::TimePoint now() const override { return m_queue.now(); }

    std::size_t runUntilIdle() { return m_queue.runUntilIdle(); }

    // Runs work on the calling thread until `done` holds; false if `timeout` passes first (a
    // guard against a broken test, wide enough for a busy machine).
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            std::uint64_t seen = 0;
            {
                std::lock_guard lock(m_mutex);
                seen = m_posts;
            }
            m_queue.runUntilIdle();
            if (done()) return true;
            std::unique_lock lock(m_mutex);
            if (!m_posted.wait_until(lock, deadline, [&] { return m_posts != seen; })) return done();
        }
    }

private:
    void posted() {
        {
            std::lock_guard lock(m_mutex);
            ++m_posts;
        }
        m_posted.notify_all();
    }

    platform::ManualQueue m_queue;
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::uint64_t m_posts = 0;
};

}  // namespace testsupport
