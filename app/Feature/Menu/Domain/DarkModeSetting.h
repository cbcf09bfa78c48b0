#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// The player's appearance choice, stored as its raw value.
enum class DarkModeSetting : std::int64_t { automatic = 0, dark = 1, light = 2 };

// None outside 0 to 2.
constexpr std::optional<DarkModeSetting> darkModeSetting(std::int64_t rawValue) {
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<DarkModeSetting>(rawValue);
}

// What every reader makes of a stored value: anything outside 0 to 2 follows the system.
constexpr DarkModeSetting darkModeSettingOrAutomatic(std::int64_t rawValue) {
    return darkModeSetting(rawValue).value_or(DarkModeSetting::automatic);
}

constexpr std::int64_t rawValue(DarkModeSetting setting) { return static_cast<std::int64_t>(setting); }

}  // namespace quorva
