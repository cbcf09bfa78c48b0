#include "app/Navigation/LockedPush.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

LockedPush::LockedPush(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue) : m_mainQueue(std::move(mainQueue)) {}

bool LockedPush::push(platform::ui::NavigationController* navigation,
                      const std::shared_ptr<platform::ui::ViewController>& screen) {
    if (!navigation) {
        DLOG_WARNING("No navigation controller to push");
        return false;
    }
    if (*m_locked) {
        DLOG_INFO("Match navigation locked");
        return false;
    }
    *m_locked = true;
    navigation->pushViewController(screen, true);
    m_mainQueue->async([locked = std::weak_ptr<bool>(m_locked)] {
        if (const auto flag = locked.lock()) *flag = false;
    });
    return true;
}

}  // namespace quorva
