#pragma once

#include "platform/reactive/Cancellable.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace platform {

// Keeps subscriptions alive as long as their owner; destroying the bag cancels them all.
class CancellableBag {
public:
    CancellableBag() = default;
    ~CancellableBag();
    CancellableBag(const CancellableBag&) = delete;
    CancellableBag& operator=(const CancellableBag&) = delete;

    void insert(Cancellable token);
    // Cancels every subscription held; the bag can be filled again.
    void cancelAll();
    std::size_t size() const;
    bool isEmpty() const { return size() == 0; }

private:
    mutable std::mutex m_mutex;
    std::vector<Cancellable> m_tokens;
};

}  // namespace platform
