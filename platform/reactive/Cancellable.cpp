/*
 * Runs a cancel callback at most once, whether through cancel, destruction or assignment over the
 * token. Moving hands the callback on.
 */
#include "platform/reactive/Cancellable.h"

#include "platform/reactive/CancellableBag.h"

#include <utility>

namespace platform {

Cancellable::Cancellable(std::function<void()> onCancel) : m_onCancel(std::move(onCancel)) {}

Cancellable::~Cancellable() { cancel(); }

Cancellable::Cancellable(Cancellable&& other) noexcept : m_onCancel(std::move(other.m_onCancel)) {
    // A moved-from std::function has an unspecified state; clearing it keeps two tokens from
    // ending one subscription.
    other.m_onCancel = nullptr;
}

Cancellable& Cancellable::operator=(Cancellable&& other) noexcept {
    // Without this check, self-assignment would cancel the token's own subscription.
    if (this != &other) {
        cancel();
        m_onCancel = std::move(other.m_onCancel);
        other.m_onCancel = nullptr;
    }
    return *this;
}

void Cancellable::cancel() {
    // Cleared before the call, so a subscription that cancels itself again is harmless.
    auto onCancel = std::move(m_onCancel);
    m_onCancel = nullptr;
    if (onCancel) onCancel();
}

void Cancellable::store(CancellableBag& bag) && { bag.insert(std::move(*this)); }

void Cancellable::store(std::vector<Cancellable>& tokens) && { tokens.push_back(std::move(*this)); }

}  // namespace platform
