/*
 * Converts a raw number or a BetListType into the cart's row type; of the two conversions, only
 * the raw number can give boostedodds, from 3.
 */
#pragma once

#include "app/Utils/Models/BetListType.h"

#include <optional>

namespace quorva {

// The bet type of the cart screen's rows.
enum class UICartBetType : int { single = 0, combined = 1, multiple = 2, boostedodds = 3 };

// None outside 0 to 3.
inline std::optional<UICartBetType> uiCartBetType(int rawValue) {
    if (rawValue < 0 || rawValue > 3) return std::nullopt;
    return static_cast<UICartBetType>(rawValue);
}

inline UICartBetType uiCartBetType(BetListType type) {
    switch (type) {
    case BetListType::single: return UICartBetType::single;
    case BetListType::combined: return UICartBetType::combined;
    case BetListType::multiple: return UICartBetType::multiple;
    }
    // A value that no case lists is treated as single, so this overload has a result for any
    // input.
    return UICartBetType::single;
}

}  // namespace quorva
