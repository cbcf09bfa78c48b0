#pragma once

#include <atomic>
#include <memory>

namespace platform {

// Calls off work already handed to another thread: whoever started the work cancels, the work
// checks between its steps and stops early. Shared (std::shared_ptr) by both sides.
//
// A token can also be made current on the running thread for a scope (CancellationToken::Scope),
// so that lower layers (a statement's rows) stop without the token passing through every call.
class CancellationToken {
public:
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    // The token of the innermost scope on this thread, else null.
    static const CancellationToken* current();

    // Makes `token` current on this thread until the scope ends (scopes nest).
    class Scope {
    public:
        explicit Scope(std::shared_ptr<const CancellationToken> token);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<const CancellationToken> m_token;
        const CancellationToken* m_previous;
    };

private:
    std::atomic<bool> m_cancelled{false};
};

}  // namespace platform
