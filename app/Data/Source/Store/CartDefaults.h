#pragma once

#include <cstdint>

namespace quorva {

// Stake and multiple type of a new cart and of a new bet.
struct CartDefaults {
    static constexpr std::int64_t defaultStake = 10;
    static constexpr std::int64_t defaultMultipleType = 2;
};

}  // namespace quorva
