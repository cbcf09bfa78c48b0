/*
 * Refuses a push while an earlier one is under way. A push takes the lock, then a task on the main
 * queue marks the turn and starts a check repeated every 16 ms until the lock is free. The state
 * has no mutex, so calls belong on the main queue.
 */
#include "app/Utils/Navigation/LockedPush.h"

#include "app/Utils/Logging/DLog.h"

#include <chrono>

namespace quorva {

namespace {
constexpr auto kFrame = std::chrono::milliseconds(16);
}  // namespace

LockedPush::LockedPush(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue) : m_mainQueue(std::move(mainQueue)) {}

void LockedPush::releaseIfDone(State& state) {
    // The callback is asked only after the turn; a missing one counts as an ended push.
    if (state.locked && state.turned && !(state.stillPushing && state.stillPushing())) {
        state.locked = false;
        state.stillPushing = {};
    }
}

bool LockedPush::isLocked() const {
    releaseIfDone(*m_state);
    return m_state->locked;
}

bool LockedPush::push(const std::function<bool()>& push, std::function<bool()> stillPushing) {
    if (isLocked()) {
        DLOG_INFO("Match navigation locked");
        return false;
    }
    // Locked before push() runs, so a push made from inside it is refused.
    const unsigned generation = m_state->generation + 1;
    *m_state = State{true, false, {}, generation};
    const bool pushed = push();
    // A failed push stores no callback, so its lock lasts just until the next turn.
    if (pushed) m_state->stillPushing = std::move(stillPushing);
    m_mainQueue->async([state = std::weak_ptr<State>(m_state), queue = std::weak_ptr<platform::DispatchQueueProtocol>(m_mainQueue),
                        generation] {
        const auto current = state.lock();
        if (!current || current->generation != generation) return;
        current->turned = true;
        watch(state, queue, generation);
    });
    return pushed;
}

void LockedPush::watch(std::weak_ptr<State> state, std::weak_ptr<platform::DispatchQueueProtocol> queue, unsigned generation) {
    const auto current = state.lock();
    // isLocked may have freed the lock and a new push taken it between two checks; the changed
    // generation then ends this older chain.
    if (!current || current->generation != generation) return;
    releaseIfDone(*current);
    if (!current->locked) return;
    if (const auto mainQueue = queue.lock()) {
        mainQueue->asyncAfter(mainQueue->now() + kFrame, [state, queue, generation] { watch(state, queue, generation); });
    }
}

}  // namespace quorva
