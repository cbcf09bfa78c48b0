#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// An operation whose work is asynchronous: it counts as finished only when the work
// calls the finish callback it was given, from any thread. Always held by shared_ptr;
// the finish callback keeps the operation alive until the callback is released.
class ConcurrentOperation final : public std::enable_shared_from_this<ConcurrentOperation> {
public:
    using FinishCallback = std::function<void()>;
    using DoWork = std::function<void(FinishCallback finish)>;

    explicit ConcurrentOperation(DoWork doWork);
    ConcurrentOperation() = delete;
    ConcurrentOperation(const ConcurrentOperation&) = delete;
    ConcurrentOperation& operator=(const ConcurrentOperation&) = delete;

    // Runs the work on the calling thread. An operation cancelled before its work
    // starts finishes at once without running it. Starting twice does nothing.
    void start();
    // Advisory once the work runs: the work may read isCancelled() and must still finish.
    void cancel();

    bool isConcurrent() const { return true; }
    bool isCancelled() const;
    bool isExecuting() const;
    // Never goes back to false.
    bool isFinished() const;

    // Called once when the operation finishes, on the finishing thread; at once if it
    // has finished already.
    void addFinishObserver(std::function<void()> observer);

private:
    void main();
    void setFinished();

    const DoWork m_doWork;
    mutable std::mutex m_mutex;
    bool m_started = false;
    bool m_cancelled = false;
    bool m_finished = false;
    std::vector<std::function<void()>> m_finishObservers;
};

}  // namespace platform
