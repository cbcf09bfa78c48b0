#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// One push at a time on a tab's stack: a second tap before the first push has run is refused.
// The lock holds until the main queue's next turn.
class LockedPush {
public:
    explicit LockedPush(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    bool isLocked() const { return *m_locked; }
    // Runs `push` unless a push is under way (false, logged); its answer otherwise.
    bool push(const std::function<bool()>& push);

private:
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<bool> m_locked = std::make_shared<bool>(false);
};

}  // namespace quorva
