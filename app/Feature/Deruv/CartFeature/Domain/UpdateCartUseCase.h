#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/UpdateCartUseCaseProtocol.h"

#include <memory>

namespace quorva {

// After each new offer database: re-reads the rows of everything the store holds and rewrites
// the snapshots (shared by the carts and the stored slips) and the cached carts with them.
class UpdateCartUseCase final : public UpdateCartUseCaseProtocol {
public:
    explicit UpdateCartUseCase(std::shared_ptr<CartRepositoryProtocol> cartRepository,
                               std::shared_ptr<BoostedOddsCartRepositoryProtocol> boostedOddsCartRepository = nullptr);

    void updateCart() override;
    void updateBoostedOddsCart() override;

private:
    std::shared_ptr<CartRepositoryProtocol> m_cartRepository;
    std::shared_ptr<BoostedOddsCartRepositoryProtocol> m_boostedOddsCartRepository;
};

}  // namespace quorva
