#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"

#include "app/Data/Source/Store/CartDefaults.h"

namespace quorva {

CartDomainModel::CartDomainModel(std::optional<BetListType> lastSelection, std::vector<CartBetDomainModel> bets,
                                 std::int64_t combined, std::int64_t multiple, std::int64_t type,
                                 std::vector<CartDomainError> errors)
    : lastUserCartTypeSelection(lastSelection),
      betListType(lastSelection.value_or(BetListType::single)),
      betList(std::move(bets)),
      combinedStake(combined),
      multipleStake(multiple),
      multipleType(type),
      errorList(std::move(errors)) {}

CartDomainModel CartDomainModel::makeEmpty() {
    return CartDomainModel(std::nullopt, {}, CartDefaults::defaultStake, CartDefaults::defaultStake,
                           CartDefaults::defaultMultipleType, {});
}

}  // namespace quorva
