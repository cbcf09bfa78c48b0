#pragma once

#include <cstdint>
#include <functional>

namespace quorva {

// One event followed, or no longer followed, for live scores: the match screens' bell.
class LiveNotificationsEventsUseCaseProtocol {
public:
    virtual ~LiveNotificationsEventsUseCaseProtocol() = default;
    // Never fails: an absent collection answers false. May complete on another thread.
    virtual void isEventOptIn(std::int64_t eventId, std::function<void(bool)> completion) = 0;
    virtual void addOptinEvent(std::int64_t eventId) = 0;
    virtual void removeOptinEvent(std::int64_t eventId) = 0;
};

}  // namespace quorva
