#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartDataModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainError.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <functional>
#include <string>

namespace quorva {

// The boosted-odds cart as the boosted-odds list, the home block and the cart screen use it.
// Every completion runs before the operation returns.
class BoostedOddsCartUseCaseProtocol {
public:
    using ToggleCompletion = std::function<void(platform::Result<platform::Unit, CartDomainError>)>;
    using CartCompletion = std::function<void(BoostedOddsCartDomainModel)>;

    virtual ~BoostedOddsCartUseCaseProtocol() = default;

    // The computed cart; an empty one without a stored cart.
    virtual BoostedOddsCartDomainModel getCart() = 0;
    // Adds the combination when absent, removes it when present.
    virtual void toggleBet(std::int64_t marketBonusId, const ToggleCompletion& completion) = 0;
    // The stake lives in the cached cart until the next write of the cart or its slip.
    virtual void updateStake(std::int64_t stake, const std::string& betId, const CartCompletion& completion) = 0;
    // The end of a stake entry: the cached cart is stored, or dropped so that the next read
    // comes from the store without the unsaved stakes. A failed write is the store's to report.
    virtual void saveCachedCart() = 0;
    virtual void dropCachedCart() = 0;
    // Removing the last bet deletes the cart.
    virtual void removeBet(const std::string& id, const CartCompletion& completion) = 0;
    virtual void removeAllBets(const CartCompletion& completion) = 0;
    virtual BoostedOddsCartDomainModel getCartDomainModel(const BoostedOddsCartDataModel& cart) const = 0;
    // Exactly one completion runs: `onCartUpdate` with the cart to show when no slip was made
    // (its errors say why), or `onBetSlipCreated` with an empty cart once the slip replaced it.
    virtual void generateQRCode(const CartCompletion& onCartUpdate, const CartCompletion& onBetSlipCreated) = 0;
};

}  // namespace quorva
