#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorva {

// The error rules of the cart: closed bets, incompatible bets and the maximum number of bets.
class CartErrorUseCaseProtocol {
public:
    virtual ~CartErrorUseCaseProtocol() = default;
    // Appends expiredBets, then exclusion (unless skipped or the player chose single bets).
    virtual void checkErrors(CartDomainModel& cart, bool skipExclusions) const = 0;
    virtual std::set<std::string> checkAuthorizationExclusions(const std::vector<CartBetDomainModel>& bets) const = 0;
    // Appends maxBetsNumber or fills the possible k values, then sorts the errors by priority.
    virtual void checkMaxBetsNumber(CartDomainModel& cart) const = 0;
    virtual std::optional<CartDomainError> maxBetsNumberError(const CartDomainModel& cart) const = 0;
    // Appends maxBetsNumber, then expiredBets, then sorts the errors by priority.
    virtual void checkErrors(BoostedOddsCartDomainModel& boostedOddsCart) const = 0;
    virtual std::optional<CartDomainError> maxBetsNumberError(const BoostedOddsCartDomainModel& boostedOddsCart) const = 0;
};

}  // namespace quorva
