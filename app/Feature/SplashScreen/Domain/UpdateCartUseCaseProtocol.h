#pragma once

namespace quorva {

// Brings the stored carts in step with a new offer database.
class UpdateCartUseCaseProtocol {
public:
    virtual ~UpdateCartUseCaseProtocol() = default;
    // Re-reads the odds-betting cart's events, markets, outcomes, competitions and sports.
    virtual void updateCart() = 0;
    // The same for the boosted-odds cart.
    virtual void updateBoostedOddsCart() = 0;
};

}  // namespace quorva
