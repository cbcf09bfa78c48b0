#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace quorva {

// One push at a time on a tab's stack: a second tap before the first push has run is refused.
// The lock holds until the main queue's next turn.
class LockedPush {
public:
    explicit LockedPush(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    bool isLocked() const { return *m_locked; }
    // False, with the reason logged, when there is no stack or a push is under way.
    bool push(platform::ui::NavigationController* navigation, const std::shared_ptr<platform::ui::ViewController>& screen);

private:
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<bool> m_locked = std::make_shared<bool>(false);
};

}  // namespace quorva
