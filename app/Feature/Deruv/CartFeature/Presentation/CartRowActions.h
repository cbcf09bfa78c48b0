#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorva {

// What the cart's rows hand to the cart screen: each touch, with the row's model.
struct CartRowActions {
    std::function<void(int tabIndex)> selectBetType;
    std::function<void(const CartBetUIModel& bet)> deleteBet;
    std::function<void(CartSectionType section)> deleteAll;
    std::function<void(CartSectionType section)> emptySectionButton;
    std::function<void(UICartBetType betType)> validate;
    std::function<void(std::int64_t index)> selectMultipleType;
    // The multiple-type picker's rows, as the screen serves them; a row without title is blank.
    std::function<int()> multipleTypeRowCount;
    std::function<std::optional<std::string>(int row)> multipleTypeTitle;
};

}  // namespace quorva
