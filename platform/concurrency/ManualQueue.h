#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// The main queue of the tests: work runs only when the test pumps the queue, and
// delayed work only when the test moves the clock. Any thread may enqueue.
class ManualQueue final : public DispatchQueueProtocol {
public:
    explicit ManualQueue(std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>());

    ManualQueue(const ManualQueue&) = delete;
    ManualQueue& operator=(const ManualQueue&) = delete;

    void async(Work work) override;
    void asyncAfter(TimePoint deadline, Work work) override;
    TimePoint now() const override;

    const std::shared_ptr<ManualClock>& clock() const { return m_clock; }

    // Runs ready work, including work enqueued while running and delayed work whose
    // deadline has been reached, until nothing is runnable. Returns how many items ran.
    std::size_t runUntilIdle();
    // Runs the first ready work alone, as one turn of the event loop: 1 if there was some, else 0.
    std::size_t runOne();
    // Moves the clock forward by `duration`, stopping at each deadline on the way
    // (the clock reads that deadline while its work runs) and running all that is due.
    std::size_t advance(Duration duration);

    // Work not yet run: ready and delayed.
    std::size_t pendingCount() const;

private:
    struct Delayed {
        TimePoint deadline;
        std::uint64_t sequence;
        Work work;
    };

    void promoteDueLocked(TimePoint now);

    std::shared_ptr<ManualClock> m_clock;
    mutable std::mutex m_mutex;
    std::deque<Work> m_ready;
    // Min-heap on (deadline, sequence) so equal deadlines keep submission order.
    std::vector<Delayed> m_delayed;
    std::uint64_t m_nextSequence = 0;
};

}  // namespace platform
