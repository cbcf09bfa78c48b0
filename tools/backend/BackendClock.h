#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace backend {

// The backend's idea of now: the real clock, or one fixed instant for repeatable runs.
class BackendClock {
public:
    explicit BackendClock(std::optional<std::int64_t> fixedEpochSeconds = std::nullopt)
        : m_fixedEpochSeconds(fixedEpochSeconds) {}

    std::int64_t epochSeconds() const {
        if (m_fixedEpochSeconds) return *m_fixedEpochSeconds;
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

private:
    std::optional<std::int64_t> m_fixedEpochSeconds;
};

}  // namespace backend
