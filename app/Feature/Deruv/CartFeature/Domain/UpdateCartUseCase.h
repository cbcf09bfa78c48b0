#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/UpdateCartUseCaseProtocol.h"

#include <memory>

namespace quorva {

// After each new offer database: re-reads the rows of everything the store holds and rewrites
// the snapshots (shared by the cart and the stored slips) and the working copy with them.
class UpdateCartUseCase final : public UpdateCartUseCaseProtocol {
public:
    explicit UpdateCartUseCase(std::shared_ptr<CartRepositoryProtocol> cartRepository);

    void updateCart() override;
    // The boosted-odds cart is not kept by this build yet: nothing to refresh.
    void updateBoostedOddsCart() override {}

private:
    std::shared_ptr<CartRepositoryProtocol> m_cartRepository;
};

}  // namespace quorva
