/*
 * Runs a piece of asynchronous work once and tells observers when it ends. start claims the run
 * under the mutex, main passes the work a finish callback, and setFinished sets the final state
 * and calls the observers outside the lock.
 */
#include "platform/concurrency/ConcurrentOperation.h"

#include <utility>

namespace platform {

ConcurrentOperation::ConcurrentOperation(DoWork doWork) : m_doWork(std::move(doWork)) {}

void ConcurrentOperation::start() {
    {
        std::lock_guard lock(m_mutex);
        if (m_started || m_finished) return;
        m_started = true;
    }
    main();
}

void ConcurrentOperation::main() {
    if (isCancelled()) {
        setFinished();
        return;
    }
    // Captured by the finish callback, so the operation outlives its other owners while the work
    // still holds that callback. This requires a shared_ptr owner.
    auto self = shared_from_this();
    FinishCallback finish = [self] { self->setFinished(); };
    if (m_doWork) {
        m_doWork(std::move(finish));
    } else {
        finish();
    }
}

void ConcurrentOperation::cancel() {
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
}

bool ConcurrentOperation::isCancelled() const {
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

bool ConcurrentOperation::isExecuting() const {
    std::lock_guard lock(m_mutex);
    return m_started && !m_finished;
}

bool ConcurrentOperation::isFinished() const {
    std::lock_guard lock(m_mutex);
    return m_finished;
}

void ConcurrentOperation::setFinished() {
    std::vector<std::function<void()>> observers;
    {
        std::lock_guard lock(m_mutex);
        // A second call of the finish callback changes nothing.
        if (m_finished) return;
        m_finished = true;
        // Taken out under the lock and called after it, so observers may query this operation
        // without deadlocking.
        observers.swap(m_finishObservers);
    }
    for (auto& observer : observers) {
        if (observer) observer();
    }
}

void ConcurrentOperation::addFinishObserver(std::function<void()> observer) {
    {
        std::lock_guard lock(m_mutex);
        // Tested under the same lock as setFinished, so an observer is either in the list before
        // the swap or called directly below, never missed.
        if (!m_finished) {
            m_finishObservers.push_back(std::move(observer));
            return;
        }
    }
    if (observer) observer();
}

}  // namespace platform
