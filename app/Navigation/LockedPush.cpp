/*
 * Runs one push and refuses further ones until the main queue reaches the block posted after it.
 */
#include "app/Navigation/LockedPush.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

LockedPush::LockedPush(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue) : m_mainQueue(std::move(mainQueue)) {}

bool LockedPush::push(const std::function<bool()>& push) {
    if (*m_locked) {
        DLOG_INFO("Match navigation locked");
        return false;
    }
    *m_locked = true;
    const bool pushed = push();
    // The flag is held weakly, so the block does nothing once this object is gone.
    m_mainQueue->async([locked = std::weak_ptr<bool>(m_locked)] {
        if (const auto flag = locked.lock()) *flag = false;
    });
    return pushed;
}

}  // namespace quorva
