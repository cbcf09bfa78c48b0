#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace backend {

// The backend's idea of now: the real clock, or one fixed instant for repeatable runs; either
// can be moved forward while the backend runs, so a test sees time pass without waiting.
class BackendClock {
public:
    explicit BackendClock(std::optional<std::int64_t> fixedEpochSeconds = std::nullopt)
        : m_fixedEpochSeconds(fixedEpochSeconds) {}

    std::int64_t epochSeconds() const {
        const std::int64_t base = m_fixedEpochSeconds ? *m_fixedEpochSeconds
                                                      : std::chrono::duration_cast<std::chrono::seconds>(
                                                            std::chrono::system_clock::now().time_since_epoch())
                                                            .count();
        return base + m_advancedSeconds.load();
    }

    void advance(std::int64_t seconds) { m_advancedSeconds += seconds; }

private:
    std::optional<std::int64_t> m_fixedEpochSeconds;
    std::atomic<std::int64_t> m_advancedSeconds{0};
};

}  // namespace backend
