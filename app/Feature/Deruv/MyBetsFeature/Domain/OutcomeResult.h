#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// The result of one outcome or bet, by its raw value in the results database and the store.
enum class OutcomeResult : std::int64_t {
    lost = 0,
    won = 1,
    canceled = 2,
};

// None for any raw value other than 0, 1 and 2.
inline std::optional<OutcomeResult> outcomeResultFromRawValue(std::int64_t rawValue) {
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<OutcomeResult>(rawValue);
}

inline std::int64_t rawValue(OutcomeResult result) { return static_cast<std::int64_t>(result); }

}  // namespace quorva
