#pragma once

#include "platform/concurrency/ConcurrentOperation.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstddef>
#include <memory>

namespace platform {

// Runs operations in the order they were added, at most maxConcurrentOperationCount at
// a time; an operation keeps its slot until it finishes. Operations are started with
// async on the queue given at construction. Destroying the queue cancels its operations.
class OperationQueue {
public:
    // A negative count means no limit.
    static constexpr int defaultMaxConcurrentOperationCount = -1;

    explicit OperationQueue(std::shared_ptr<DispatchQueueProtocol> startQueue);
    ~OperationQueue();

    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    void setMaxConcurrentOperationCount(int count);
    int maxConcurrentOperationCount() const;

    // An operation belongs to one queue; a finished one is ignored.
    void addOperation(std::shared_ptr<ConcurrentOperation> operation);
    // Waiting operations are dropped and never run; operations already started are
    // told through isCancelled() and keep their slot until they finish.
    void cancelAllOperations();

    // Operations added and not yet finished or dropped.
    std::size_t operationCount() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace platform
