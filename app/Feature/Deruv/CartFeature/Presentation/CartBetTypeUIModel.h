#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"
#include "app/Utils/DesignSystem/ControlState.h"

#include <string>
#include <vector>

namespace quorva {

// The bet-type tab bar of the cart screen: one state per tab, single, combined, multiple.
struct CartBetTypeUIModel {
    std::vector<ControlState> tabStates;
    std::string differenceIdentifier = "UICartBetType";

    // The cart's type is selected; a type the cart's bets do not allow is disabled.
    static CartBetTypeUIModel make(const CartDomainModel& cart);

    bool isContentEqual(const CartBetTypeUIModel& other) const { return *this == other; }
    bool operator==(const CartBetTypeUIModel&) const = default;
};

}  // namespace quorva
