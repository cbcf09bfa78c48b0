/*
 * Builds the computed cart in its starting state and prints it. The constructor derives only the
 * type in force and the total of the single stakes; the other computed fields wait for the rules.
 */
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
      errorList(std::move(errors)) {
    // Sums the member, because the `bets` parameter has already been moved from. The total is
    // taken once: code that later changes a stake in betList has to update it too.
    for (const auto& bet : betList) singleTotalStake += bet.stake;
}

CartDomainModel CartDomainModel::makeEmpty() {
    return CartDomainModel(std::nullopt, {}, CartDefaults::defaultStake, CartDefaults::defaultStake,
                           CartDefaults::defaultMultipleType, {});
}

namespace {

// An absent value prints nothing at all, which keeps it distinct from a computed 0.
template <class T>
void printOptional(std::ostream& out, const char* name, const std::optional<T>& value) {
    if (value) out << " " << name << "=" << *value;
}

}  // namespace

// A bet "a" at odds 1.5 with stake 10 prints as a:1.5x10. Some compared fields are not printed,
// among them disabledBetListType, combinedBoost and possibleMultipleTypeList, so two unequal carts
// can print the same text.
std::ostream& operator<<(std::ostream& out, const CartDomainModel& cart) {
    out << "cart(type=" << static_cast<std::int64_t>(cart.betListType) << " bets=[";
    for (std::size_t i = 0; i < cart.betList.size(); ++i) {
        const auto& bet = cart.betList[i];
        out << (i ? " " : "") << bet.id << ":" << bet.odds << "x" << bet.stake;
    }
    out << "] combinedStake=" << cart.combinedStake << " multipleStake=" << cart.multipleStake
        << " k=" << cart.multipleType << " errors=[";
    for (std::size_t i = 0; i < cart.errorList.size(); ++i) out << (i ? " " : "") << cart.errorList[i];
    out << "] singleTotalStake=" << cart.singleTotalStake;
    printOptional(out, "singleWinnings", cart.singleTotalWinnings);
    printOptional(out, "combinedWinnings", cart.combinedWinningsWithBoost);
    printOptional(out, "combinedOdds", cart.combinedTotalOdds);
    printOptional(out, "multipleWinnings", cart.multipleWinnings);
    printOptional(out, "multipleTotalStake", cart.multipleTotalStake);
    return out << ")";
}

}  // namespace quorva
