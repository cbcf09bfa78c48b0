#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"

#include <vector>

namespace quorva {

// What the cart presenter tells the cart screen. Section 0 is the player's selections,
// section 1 the boosted odds.
class MyCartTabViewProtocol {
public:
    virtual ~MyCartTabViewProtocol() = default;
    virtual void reload(const std::vector<CartSectionUIModel>& sections) = 0;
    virtual void update(const CartSectionUIModel& section, int index) = 0;
    // Refreshes the visible row of that bet in place, keeping the keypad up.
    virtual void update(const CartBetUIModel& bet) = 0;
    // The same for a typed stake: only the row's figures change.
    virtual void update(const CartBetStakeUIModel& stake) = 0;
    virtual void update(const CartMySelectionsSummaryUIModel& summary) = 0;
};

}  // namespace quorva
