#pragma once

#include <chrono>
#include <mutex>

namespace platform {

using Duration = std::chrono::nanoseconds;
// Monotonic time, for deadlines and intervals.
using TimePoint = std::chrono::steady_clock::time_point;
// Wall-clock time, for dates shown or sent.
using Date = std::chrono::system_clock::time_point;

class ClockProtocol {
public:
    virtual ~ClockProtocol() = default;
    virtual TimePoint now() const = 0;
    virtual Date date() const = 0;
};

class SystemClock final : public ClockProtocol {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    Date date() const override { return std::chrono::system_clock::now(); }
};

// A clock that moves only when told to; monotonic and wall time move together.
class ManualClock final : public ClockProtocol {
public:
    explicit ManualClock(Date start = Date{} + std::chrono::hours(24 * 365 * 56))
        : m_date(start) {}

    TimePoint now() const override {
        std::lock_guard lock(m_mutex);
        return m_now;
    }
    Date date() const override {
        std::lock_guard lock(m_mutex);
        return m_date;
    }
    void advance(Duration d) {
        std::lock_guard lock(m_mutex);
        m_now += d;
        m_date += std::chrono::duration_cast<Date::duration>(d);
    }
    void setDate(Date date) {
        std::lock_guard lock(m_mutex);
        m_date = date;
    }

private:
    mutable std::mutex m_mutex;
    TimePoint m_now{};
    Date m_date;
};

}  // namespace platform
