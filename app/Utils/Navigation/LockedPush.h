#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// One push at a time on a tab's stack: a second tap while the first push is under way is
// refused. The lock holds until the main queue's next turn and, when the pusher can tell, until
// the pushed screen has slid in, so that a double tap does not push the screen twice.
class LockedPush {
public:
    explicit LockedPush(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    bool isLocked() const;
    // Runs `push` unless a push is under way (false, logged); its answer otherwise.
    // `stillPushing` tells whether the push's animation goes on (asked while the lock is held).
    bool push(const std::function<bool()>& push, std::function<bool()> stillPushing = {});

private:
    struct State {
        bool locked = false;
        bool turned = false;
        std::function<bool()> stillPushing;
        unsigned generation = 0;
    };
    // Frees the lock once the queue has turned and the push has ended.
    static void releaseIfDone(State& state);
    // Looks again at each frame while the lock holds, so it is freed as soon as the push ends.
    static void watch(std::weak_ptr<State> state, std::weak_ptr<platform::DispatchQueueProtocol> queue, unsigned generation);

    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace quorva
