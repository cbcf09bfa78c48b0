#include "platform/reactive/CancellableBag.h"

#include <utility>

namespace platform {

CancellableBag::~CancellableBag() { cancelAll(); }

void CancellableBag::insert(Cancellable token) {
    std::lock_guard lock(m_mutex);
    m_tokens.push_back(std::move(token));
}

void CancellableBag::cancelAll() {
    std::vector<Cancellable> tokens;
    {
        std::lock_guard lock(m_mutex);
        tokens.swap(m_tokens);
    }
    // Cancelled outside the lock: a subscription may touch the bag while it ends.
    for (auto& token : tokens) token.cancel();
}

std::size_t CancellableBag::size() const {
    std::lock_guard lock(m_mutex);
    return m_tokens.size();
}

}  // namespace platform
