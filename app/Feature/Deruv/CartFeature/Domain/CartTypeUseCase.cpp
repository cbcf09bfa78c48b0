/*
 * Settles the bet type of a cart model, then what depends on it. The error checks must have run
 * before, because an exclusion in errorList can decide the type.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCase.h"

#include <algorithm>

namespace quorva {

void CartTypeUseCase::selectBetListType(CartDomainModel& cart) const {
    const std::size_t n = cart.betList.size();
    // A choice that no longer fits the number of bets is skipped, not cleared, so it can apply
    // again later. When it does fit, an exclusion error stays in the list.
    if (cart.lastUserCartTypeSelection && isBetListTypePossible(*cart.lastUserCartTypeSelection, n)) {
        cart.betListType = *cart.lastUserCartTypeSelection;
        return;
    }
    auto isExclusion = [](const CartDomainError& e) { return e.errorCase() == CartDomainError::Case::exclusion; };
    if (std::any_of(cart.errorList.begin(), cart.errorList.end(), isExclusion)) {
        cart.betListType = BetListType::single;
        cart.errorList.erase(std::remove_if(cart.errorList.begin(), cart.errorList.end(), isExclusion),
                             cart.errorList.end());
        return;
    }
    cart.betListType = n >= 2 ? BetListType::combined : BetListType::single;
}

void CartTypeUseCase::updateBetListType(CartDomainModel& cart) const {
    selectBetListType(cart);
    const std::size_t n = cart.betList.size();
    cart.disabledBetListType.clear();
    // One bet disables combined and multiple, two bets only multiple, three bets neither.
    if (n < 2) cart.disabledBetListType.push_back(BetListType::combined);
    if (n < 3) cart.disabledBetListType.push_back(BetListType::multiple);
    cart.multipleType = boundedMultipleType(cart.multipleType, n);
    if (cart.betListType != BetListType::combined) {
        for (auto& bet : cart.betList) bet.isBoostEnabled = false;
    }
}

}  // namespace quorva
