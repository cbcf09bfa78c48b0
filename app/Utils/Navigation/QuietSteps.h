#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Clock.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// Work too long for a frame that the player should not wait for, done ahead at quiet moments:
// each step runs on the main queue once the player has not touched the app for `quiet` and
// nothing is moving on screen, and the next waits for such a moment again. A step cannot be cut,
// so a tap that falls inside one waits for its end; the quiet makes that rare.
class QuietSteps {
public:
    using Step = std::function<void()>;

    // `moving`: whether something on screen moves now (an animation), which the step would stall.
    QuietSteps(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, platform::Duration quiet, std::function<bool()> moving);

    // The player touched the app: the quiet starts over.
    void noteInput();
    // Adds the steps after those still waiting; the wait starts now.
    void run(std::vector<Step> steps);
    bool isDone() const { return m_next >= m_steps.size(); }

private:
    void schedule(platform::TimePoint at);
    void check();

    static constexpr std::chrono::milliseconds kMovingRecheck{100};

    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    platform::Duration m_quiet;
    std::function<bool()> m_moving;
    platform::TimePoint m_lastInput;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_scheduled = false;
    // Held by the queued checks: a check after this is gone does nothing.
    std::shared_ptr<QuietSteps*> m_self = std::make_shared<QuietSteps*>(this);
};

}  // namespace quorva
