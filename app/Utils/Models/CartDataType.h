#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// The player's last explicit bet-type choice as the store keeps it.
enum class CartDataType : std::int64_t {
    none = 0,
    single = 1,
    combined = 2,
    multiple = 3,
};

inline std::optional<CartDataType> cartDataTypeFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<CartDataType>(raw);
}

inline std::int64_t rawValue(CartDataType type) { return static_cast<std::int64_t>(type); }

}  // namespace quorva
