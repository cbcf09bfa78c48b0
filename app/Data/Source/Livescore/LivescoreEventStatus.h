#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// Phase of a match as the live-score database publishes it.
enum class LivescoreEventStatus : std::int64_t {
    ongoing = 1,
    live = 2,
    finished = 3,
};

// None for any raw value other than 1, 2 and 3.
inline std::optional<LivescoreEventStatus> livescoreEventStatusFromRawValue(std::int64_t rawValue) {
    if (rawValue < 1 || rawValue > 3) return std::nullopt;
    return static_cast<LivescoreEventStatus>(rawValue);
}

}  // namespace quorva
