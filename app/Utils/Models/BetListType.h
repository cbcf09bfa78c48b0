#pragma once

#include "app/Utils/Models/CartDataType.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace quorva {

// The bet type of a cart or of an odds-betting slip.
enum class BetListType : std::int64_t {
    single = 0,
    combined = 1,
    // k among n: every combination of k bets is a combined bet.
    multiple = 2,
};

inline constexpr std::array<BetListType, 3> allBetListTypes{BetListType::single, BetListType::combined,
                                                            BetListType::multiple};

inline std::optional<BetListType> betListTypeFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<BetListType>(raw);
}

inline std::optional<BetListType> betListType(CartDataType type) {
    switch (type) {
    case CartDataType::none: return std::nullopt;
    case CartDataType::single: return BetListType::single;
    case CartDataType::combined: return BetListType::combined;
    case CartDataType::multiple: return BetListType::multiple;
    }
    return std::nullopt;
}

inline CartDataType cartDataType(BetListType type) {
    switch (type) {
    case BetListType::single: return CartDataType::single;
    case BetListType::combined: return CartDataType::combined;
    case BetListType::multiple: return CartDataType::multiple;
    }
    return CartDataType::none;
}

// The smallest number of bets each type needs.
inline std::size_t minimumBetCount(BetListType type) {
    switch (type) {
    case BetListType::single: return 0;
    case BetListType::combined: return 2;
    case BetListType::multiple: return 3;
    }
    return 0;
}

inline bool isBetListTypePossible(BetListType type, std::size_t betCount) { return betCount >= minimumBetCount(type); }

// k stays at least 2 and, whenever a multiple bet is possible, below the number of bets.
inline std::int64_t boundedMultipleType(std::int64_t multipleType, std::size_t betCount) {
    std::int64_t bounded = std::min<std::int64_t>(multipleType, static_cast<std::int64_t>(betCount) - 1);
    return bounded < 3 ? 2 : bounded;
}

}  // namespace quorva
