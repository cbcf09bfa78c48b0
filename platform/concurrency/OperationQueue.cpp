/*
 * Starts operations from a waiting list as slots become free. addOperation puts an operation in
 * the list and registers a finish observer; pump moves operations to the running list and submits
 * their start, and operationFinished removes them and pumps again. The shared State is guarded by
 * its own mutex, which is released before any operation is started or cancelled. Observers hold
 * State weakly, so an operation may finish after the queue is gone.
 */
#include "platform/concurrency/OperationQueue.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

using OperationPtr = std::shared_ptr<ConcurrentOperation>;

struct OperationQueue::State {
    std::shared_ptr<DispatchQueueProtocol> startQueue;
    mutable std::mutex mutex;
    int maxConcurrent = defaultMaxConcurrentOperationCount;
    std::deque<OperationPtr> waiting;
    // Started, or with their start submitted to the start queue.
    std::vector<OperationPtr> running;

    // With a limit of 2, one running operation leaves a slot and two do not. A limit of 0 holds
    // all waiting operations back, and a negative one is tested first so that it is never cast to
    // an unsigned size.
    bool hasFreeSlotLocked() const {
        return maxConcurrent < 0 || running.size() < static_cast<std::size_t>(maxConcurrent);
    }

    // With a limit of 2, nothing running and A (cancelled), B, C, D waiting, A is dropped without
    // using a slot, B and C are started and D waits.
    static void pump(const std::shared_ptr<State>& state) {
        std::vector<OperationPtr> toStart;
        std::vector<OperationPtr> toDrop;
        {
            std::lock_guard lock(state->mutex);
            while (!state->waiting.empty() && state->hasFreeSlotLocked()) {
                OperationPtr operation = std::move(state->waiting.front());
                state->waiting.pop_front();
                if (operation->isCancelled()) {
                    toDrop.push_back(std::move(operation));
                    continue;
                }
                // The slot is taken before the start queue runs the operation, so another pump in
                // between cannot exceed the limit.
                state->running.push_back(operation);
                toStart.push_back(std::move(operation));
            }
        }
        // Finishes them without running their work.
        for (auto& operation : toDrop) operation->start();
        for (auto& operation : toStart) {
            state->startQueue->async([operation] { operation->start(); });
        }
    }

    // The raw pointer serves just for comparing identity and is not dereferenced.
    static void operationFinished(const std::weak_ptr<State>& weak, const ConcurrentOperation* finished) {
        auto state = weak.lock();
        if (!state) return;
        {
            std::lock_guard lock(state->mutex);
            auto same = [finished](const OperationPtr& operation) { return operation.get() == finished; };
            std::erase_if(state->running, same);
            // Covers an operation that finished while still waiting, for example because it was
            // started directly.
            std::erase_if(state->waiting, same);
        }
        pump(state);
    }
};

OperationQueue::OperationQueue(std::shared_ptr<DispatchQueueProtocol> startQueue)
    : m_state(std::make_shared<State>()) {
    m_state->startQueue = std::move(startQueue);
}

OperationQueue::~OperationQueue() { cancelAllOperations(); }

void OperationQueue::setMaxConcurrentOperationCount(int count) {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->maxConcurrent = count;
    }
    // A higher limit may free slots at once. A lower one stops nothing; new starts wait until
    // enough operations finish.
    State::pump(m_state);
}

int OperationQueue::maxConcurrentOperationCount() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->maxConcurrent;
}

void OperationQueue::addOperation(OperationPtr operation) {
    if (!operation || operation->isFinished()) return;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->waiting.push_back(operation);
    }
    std::weak_ptr<State> weak = m_state;
    const ConcurrentOperation* identity = operation.get();
    // Registered after the operation is in the list and with the lock released: if it has finished
    // meanwhile, the observer runs inside this call, locks the mutex and must find the entry to
    // remove.
    operation->addFinishObserver([weak, identity] { State::operationFinished(weak, identity); });
    State::pump(m_state);
}

void OperationQueue::cancelAllOperations() {
    std::deque<OperationPtr> waiting;
    std::vector<OperationPtr> running;
    {
        std::lock_guard lock(m_state->mutex);
        waiting.swap(m_state->waiting);
        // Copied, not swapped, because running operations keep their slots until they finish.
        running = m_state->running;
    }
    for (auto& operation : running) operation->cancel();
    for (auto& operation : waiting) {
        operation->cancel();
        // Starting after cancel runs no work but marks the operation finished, so its observers
        // are still told.
        operation->start();
    }
}

std::size_t OperationQueue::operationCount() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->waiting.size() + m_state->running.size();
}

}  // namespace platform
