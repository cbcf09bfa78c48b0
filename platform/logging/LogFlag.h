#pragma once

#include <cstdint>

namespace platform {

// Bit flags of one log record; a level is a set of flags.
namespace LogFlag {
inline constexpr std::uint32_t error = 1;
inline constexpr std::uint32_t warning = 2;
inline constexpr std::uint32_t info = 4;
inline constexpr std::uint32_t debug = 8;
inline constexpr std::uint32_t verbose = 16;
}  // namespace LogFlag

namespace LogLevel {
inline constexpr std::uint32_t off = 0;
inline constexpr std::uint32_t error = LogFlag::error;
inline constexpr std::uint32_t warning = error | LogFlag::warning;
inline constexpr std::uint32_t info = warning | LogFlag::info;
inline constexpr std::uint32_t debug = info | LogFlag::debug;
inline constexpr std::uint32_t verbose = debug | LogFlag::verbose;
inline constexpr std::uint32_t all = 0xFFFFFFFFu;
}  // namespace LogLevel

}  // namespace platform
