#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartDataModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartDomainModel.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/WriteTransaction.h"

namespace quorva {

// A boosted-odds cart the player validated, as it becomes a point-of-sale slip (the slip takes
// the cart's id and its bets with their current stakes).
struct ValidatedBoostedOddsCart {
    BoostedOddsCartDataModel cart;
    // The same cart computed: its bets carry their winnings.
    BoostedOddsCartDomainModel computedCart;
    // The earliest end among the bets.
    platform::Date validityDate{};
    platform::Date creationDate{};
};

// Where a validated boosted-odds cart goes. The codes keep the slips and implement this.
class BoostedOddsBetSlipRepositoryProtocol {
public:
    virtual ~BoostedOddsBetSlipRepositoryProtocol() = default;
    // Inside the caller's write, so the slip is stored together with the cart's deletion.
    virtual void save(const ValidatedBoostedOddsCart& validatedCart, platform::WriteTransaction& realm) = 0;
    // Once stored: the expiry reminder, the request for the code and the hits of a new code.
    virtual void didSave(const ValidatedBoostedOddsCart& validatedCart) = 0;
};

}  // namespace quorva
