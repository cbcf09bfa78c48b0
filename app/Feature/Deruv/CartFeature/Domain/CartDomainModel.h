#pragma once

#include "app/Utils/Models/BetListType.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostIncentiveDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartBetDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainError.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombinedBoostDomainModel.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace quorva {

// The computed cart: the rules fill in the type in force, the errors and the winnings.
struct CartDomainModel {
    std::optional<BetListType> lastUserCartTypeSelection;
    BetListType betListType = BetListType::single;
    std::vector<BetListType> disabledBetListType;
    std::vector<CartBetDomainModel> betList;
    std::int64_t combinedStake = 0;
    std::int64_t multipleStake = 0;
    std::int64_t multipleType = 0;
    std::vector<CartDomainError> errorList;
    // The stakes of the bets added up: what the bets cost when played as singles.
    std::int64_t singleTotalStake = 0;
    std::optional<double> singleTotalWinnings;
    std::optional<double> combinedWinningsBeforeBoost;
    std::optional<double> combinedWinningsWithBoost;
    std::optional<double> combinedTotalOdds;
    std::optional<double> multipleWinnings;
    std::optional<std::int64_t> multipleTotalStake;
    std::optional<CombinedBoostDomainModel> combinedBoost;
    std::optional<BoostIncentiveDomainModel> boostIncentive;
    std::vector<std::int64_t> possibleMultipleTypeList;

    CartDomainModel() = default;
    // The type in force starts as the last choice, else single; the total of the stakes is the
    // bets'; everything else computed starts empty.
    CartDomainModel(std::optional<BetListType> lastUserCartTypeSelection, std::vector<CartBetDomainModel> betList,
                    std::int64_t combinedStake, std::int64_t multipleStake, std::int64_t multipleType,
                    std::vector<CartDomainError> errorList);

    // No bets, default stakes and multiple type, no errors.
    static CartDomainModel makeEmpty();

    void upsertError(CartDomainError error) { addOrReplace(errorList, std::move(error)); }

    bool operator==(const CartDomainModel&) const = default;
};

// Type, bets, stakes, errors and winnings, for test failures and logs.
std::ostream& operator<<(std::ostream& out, const CartDomainModel& cart);

}  // namespace quorva
