/*
 * Runs queued steps one at a time on the main queue, each after a stretch without input. Adding
 * steps arms a delayed check, which either arms itself again for later or runs one step and arms
 * the next. New input only moves the time the quiet counts from; a check already queued finds that
 * out when it fires.
 */
#include "app/Utils/Navigation/QuietSteps.h"

#include <algorithm>
#include <utility>

namespace quorva {

QuietSteps::QuietSteps(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, platform::Duration quiet,
                       std::function<bool()> moving)
    : m_mainQueue(std::move(mainQueue)), m_quiet(quiet), m_moving(std::move(moving)), m_lastInput(m_mainQueue->now()) {}

void QuietSteps::noteInput() { m_lastInput = m_mainQueue->now(); }

void QuietSteps::run(std::vector<Step> steps) {
    for (auto& step : steps) m_steps.push_back(std::move(step));
    m_lastInput = std::max(m_lastInput, m_mainQueue->now());
    if (!isDone()) schedule(m_lastInput + m_quiet);
}

void QuietSteps::schedule(platform::TimePoint at) {
    // At most one check is queued. A later call's time can be dropped because the check works out
    // its deadline afresh: with a quiet of 500 ms and input at 300 ms, a check firing at 500 waits
    // again until 800.
    if (m_scheduled) return;
    m_scheduled = true;
    m_mainQueue->asyncAfter(at, [self = std::weak_ptr<QuietSteps*>(m_self)] {
        if (const auto alive = self.lock()) (*alive)->check();
    });
}

void QuietSteps::check() {
    m_scheduled = false;
    if (isDone()) return;
    const auto now = m_mainQueue->now();
    // A touch meanwhile: the quiet counts from it.
    if (now < m_lastInput + m_quiet) return schedule(m_lastInput + m_quiet);
    if (m_moving && m_moving()) return schedule(now + kMovingRecheck);
    // Taken out and counted before it runs, so a step that itself adds steps can grow the vector
    // without disturbing the function being executed.
    auto step = std::move(m_steps[m_next++]);
    if (step) step();
    if (isDone()) {
        m_steps.clear();
        m_next = 0;
        return;
    }
    // The step's own length counts as no quiet.
    m_lastInput = std::max(m_lastInput, m_mainQueue->now());
    schedule(m_lastInput + m_quiet);
}

}  // namespace quorva
