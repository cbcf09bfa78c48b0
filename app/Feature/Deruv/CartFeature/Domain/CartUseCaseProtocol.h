#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartDataModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quorva {

// The failure of a validation: the cart as computed for the type being validated.
struct CartValidationError {
    CartDomainModel cart;
};

// The odds-betting cart: selections in and out, stakes and types, the computed cart and its
// validation into a stored slip.
class CartUseCaseProtocol {
public:
    using ToggleCompletion = std::function<void(platform::Result<platform::Unit, CartDomainError>)>;
    using CartCompletion = std::function<void(CartDomainModel)>;
    using SharedCart = std::shared_ptr<const CartDomainModel>;
    using SharedCartCompletion = std::function<void(const SharedCart&)>;
    using ValidationCompletion = std::function<void(platform::Result<CartDomainModel, CartValidationError>)>;

    virtual ~CartUseCaseProtocol() = default;

    // Changes are made in memory at once and stored behind the caller, in order. A change the
    // store refuses is undone, and comes back as a technical error on the main queue.

    // Adds the outcome when absent, removes it when present; the completion runs once the store
    // has answered (inside the call when the cart's writes are not queued), or at once when the
    // outcome cannot be added.
    virtual void toggleBet(std::int64_t marketId, std::int64_t pos, ToggleCompletion completion) = 0;
    virtual CartDomainModel getCartDomainModel(const CartDataModel& cart) const = 0;
    // The cart completions of a change run at once with the changed cart and, when the store
    // refuses the change, once more with the cart as it was and a technical error.
    virtual void removeBet(const std::string& id, const CartCompletion& completion) = 0;
    // Stake changes stay in the working copy until the next stored change.
    virtual void updateCombinedStake(std::int64_t stake, const SharedCartCompletion& completion) = 0;
    virtual void updateMultipleStake(std::int64_t stake, const SharedCartCompletion& completion) = 0;
    virtual void updateStake(const std::string& betId, std::int64_t stake, const SharedCartCompletion& completion) = 0;
    virtual void updateMultipleType(std::int64_t multipleType, const CartCompletion& completion) = 0;
    // Accepted when possible for the number of bets.
    virtual void selectBetListType(BetListType type, const CartCompletion& completion) = 0;
    void updateBetType(BetListType type, const CartCompletion& completion) { selectBetListType(type, completion); }
    // The completion runs later on the main queue.
    virtual void validateCart(BetListType type, ValidationCompletion completion) = 0;
};

}  // namespace quorva
