#pragma once

#include <functional>
#include <vector>

namespace platform {

class CancellableBag;

// Owns one subscription: cancelling it, or destroying the token, ends the subscription.
// Move-only; an empty token (default-constructed or moved from) does nothing.
class Cancellable {
public:
    Cancellable() = default;
    explicit Cancellable(std::function<void()> onCancel);
    ~Cancellable();

    Cancellable(Cancellable&& other) noexcept;
    // Cancels the subscription held so far before taking the other one.
    Cancellable& operator=(Cancellable&& other) noexcept;
    Cancellable(const Cancellable&) = delete;
    Cancellable& operator=(const Cancellable&) = delete;

    // Idempotent.
    void cancel();
    // True while the token holds a subscription it has not cancelled.
    bool isActive() const { return static_cast<bool>(m_onCancel); }

    // Hands the subscription to a bag or vector that keeps it alive.
    void store(CancellableBag& bag) &&;
    void store(std::vector<Cancellable>& tokens) &&;

private:
    std::function<void()> m_onCancel;
};

}  // namespace platform
