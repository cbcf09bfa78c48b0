/*
 * Runs work one item at a time on a worker thread that loops over a shared state. Immediate work
 * waits in a first-in, first-out list; delayed work waits in a heap and joins the end of that list
 * once its deadline has passed. With nothing ready the worker sleeps until a post, the earliest
 * deadline or the destructor wakes it. The destructor sets `stopping`, and the worker leaves when
 * it finds the list empty.
 */
#include "platform/concurrency/SerialQueue.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

struct SerialQueue::State {
    struct Delayed {
        TimePoint deadline;
        std::uint64_t sequence;
        Work work;
    };
    // The standard heap functions keep the greatest element in front, so comparing by "later" puts
    // the earliest deadline there. Equal deadlines go by sequence, in the order they were posted.
    static bool later(const Delayed& a, const Delayed& b) {
        if (a.deadline != b.deadline) return a.deadline > b.deadline;
        return a.sequence > b.sequence;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Work> ready;
    std::vector<Delayed> delayed;  // min-heap on (deadline, sequence)
    std::uint64_t nextSequence = 0;
    bool stopping = false;

    void promoteDueLocked(TimePoint now) {
        while (!delayed.empty() && delayed.front().deadline <= now) {
            std::pop_heap(delayed.begin(), delayed.end(), later);
            ready.push_back(std::move(delayed.back().work));
            delayed.pop_back();
        }
    }

    // The worker holds the state, not the queue, so it can outlive the queue object.
    static void run(std::shared_ptr<State> state) {
        std::unique_lock lock(state->mutex);
        for (;;) {
            state->promoteDueLocked(std::chrono::steady_clock::now());
            if (!state->ready.empty()) {
                Work work = std::move(state->ready.front());
                state->ready.pop_front();
                lock.unlock();
                // Runs unlocked, so that the work can post to this queue itself.
                if (work) work();
                // Release captures before taking the lock again: their destructors may post.
                work = nullptr;
                lock.lock();
                continue;
            }
            if (state->stopping) {
                // The local is destroyed after the unlock, so destructors of the dropped captures
                // do not run under the mutex.
                auto dropped = std::move(state->delayed);
                state->delayed.clear();
                lock.unlock();
                return;
            }
            if (state->delayed.empty()) {
                state->wake.wait(lock);
            } else {
                // A copy: the heap may reallocate while we wait.
                const TimePoint next = state->delayed.front().deadline;
                state->wake.wait_until(lock, next);
            }
        }
    }
};

SerialQueue::SerialQueue(std::string label)
    : m_label(std::move(label)), m_state(std::make_shared<State>()) {
    m_thread = std::thread(&State::run, m_state);
}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
    // A thread cannot join itself; the detached worker goes on with its own reference to the
    // state.
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach();
    } else {
        m_thread.join();
    }
}

// Notified under the lock: once it is released the work may run and destroy this queue.
void SerialQueue::async(Work work) {
    std::lock_guard lock(m_state->mutex);
    m_state->ready.push_back(std::move(work));
    m_state->wake.notify_one();
}

void SerialQueue::asyncAfter(TimePoint deadline, Work work) {
    std::lock_guard lock(m_state->mutex);
    m_state->delayed.push_back(State::Delayed{deadline, m_state->nextSequence++, std::move(work)});
    std::push_heap(m_state->delayed.begin(), m_state->delayed.end(), State::later);
    // The worker may be asleep until a later deadline than this one; waking it makes it work out
    // its wait again.
    m_state->wake.notify_one();
}

TimePoint SerialQueue::now() const { return std::chrono::steady_clock::now(); }

bool SerialQueue::isCurrent() const { return m_thread.get_id() == std::this_thread::get_id(); }

}  // namespace platform
