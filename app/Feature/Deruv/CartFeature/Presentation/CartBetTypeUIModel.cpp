/*
 * Turns the cart's current and disabled bet types into one control state per tab, in the order of
 * allBetListTypes, which the tab row then reads by position.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartBetTypeUIModel.h"

#include <algorithm>

namespace quorva {

CartBetTypeUIModel CartBetTypeUIModel::make(const CartDomainModel& cart) {
    CartBetTypeUIModel model;
    for (const BetListType type : allBetListTypes) {
        const auto& disabled = cart.disabledBetListType;
        // Tested first, so the cart's current type shows as selected even if it is also in the
        // disabled list.
        if (type == cart.betListType) {
            model.tabStates.push_back(ControlState::selected);
        } else if (std::find(disabled.begin(), disabled.end(), type) != disabled.end()) {
            model.tabStates.push_back(ControlState::disabled);
        } else {
            model.tabStates.push_back(ControlState::normal);
        }
    }
    return model;
}

}  // namespace quorva
