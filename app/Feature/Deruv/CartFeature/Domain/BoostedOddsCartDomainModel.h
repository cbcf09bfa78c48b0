#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartBetDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainError.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// The computed boosted-odds cart: its bets, the errors found on them and the total winnings.
struct BoostedOddsCartDomainModel {
    std::vector<BoostedOddsCartBetDomainModel> betList;
    // Empty when the cart can become a code.
    std::vector<CartDomainError> errorList;
    // Present (0) until the gain rules run; absent when an error makes it meaningless.
    std::optional<double> winnings = 0.0;

    std::int64_t totalStake() const {
        std::int64_t total = 0;
        for (const auto& bet : betList) total += bet.stake;
        return total;
    }

    // Replaces the first error of the same kind in place, else appends.
    void addOrReplaceError(CartDomainError error) { addOrReplace(errorList, std::move(error)); }

    bool operator==(const BoostedOddsCartDomainModel&) const = default;
};

}  // namespace quorva
