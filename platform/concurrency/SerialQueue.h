#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>
#include <string>
#include <thread>

namespace platform {

// A serial queue with its own worker thread; deadlines are read on the steady clock.
//
// Destruction drains the queue: work already submitted with async (and delayed work
// already due) still runs, in order, before the thread ends; delayed work not yet due
// is dropped. Destroying the queue from its own thread (its last owner released inside
// one of its work items) is allowed: the thread then finishes the drain on its own.
class SerialQueue final : public DispatchQueueProtocol {
public:
    explicit SerialQueue(std::string label);
    ~SerialQueue() override;

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(Work work) override;
    void asyncAfter(TimePoint deadline, Work work) override;
    TimePoint now() const override;

    const std::string& label() const { return m_label; }
    // True when called from a work item of this queue.
    bool isCurrent() const;

private:
    struct State;

    std::string m_label;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

}  // namespace platform
