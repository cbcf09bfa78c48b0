#pragma once

#include "platform/core/Clock.h"

#include <mutex>

namespace testsupport {

// The system's time, moved ahead by what the test skipped: a whole running app keeps its
// timers and time-outs while the test jumps to a moment hours away.
class ShiftedClock final : public platform::ClockProtocol {
public:
    platform::TimePoint now() const override {
        std::lock_guard lock(m_mutex);
        return std::chrono::steady_clock::now() + m_shift;
    }
    platform::Date date() const override {
        std::lock_guard lock(m_mutex);
        return std::chrono::system_clock::now() + std::chrono::duration_cast<platform::Date::duration>(m_shift);
    }
    void skip(platform::Duration duration) {
        std::lock_guard lock(m_mutex);
        m_shift += duration;
    }

private:
    mutable std::mutex m_mutex;
    platform::Duration m_shift{};
};

}  // namespace testsupport
