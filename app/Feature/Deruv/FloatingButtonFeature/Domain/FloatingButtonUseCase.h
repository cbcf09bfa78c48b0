#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The floating button's state from the odds-betting cart and the boosted-odds cart.
class FloatingButtonUseCase final : public FloatingButtonUseCaseProtocol,
                                    public std::enable_shared_from_this<FloatingButtonUseCase> {
public:
    struct Dependencies {
        std::shared_ptr<CartRepositoryProtocol> cartRepository;
        std::shared_ptr<BoostedOddsCartRepositoryProtocol> boostedOddsCartRepository;
        std::shared_ptr<const CartUseCaseProtocol> cartUseCase;
        std::shared_ptr<BoostedOddsCartUseCaseProtocol> boostedOddsCartUseCase;
    };

    explicit FloatingButtonUseCase(Dependencies dependencies);

    platform::Publisher<FloatingButtonDomainModel> observeFloatingButton() override;
    FloatingButtonDomainModel getFloatingButton() override;

    // The one odds value of the two computed carts, by the first rule that applies.
    static std::optional<double> summaryOdds(const CartDomainModel& cart, const BoostedOddsCartDomainModel& boostedOddsCart);

private:
    Dependencies m_dependencies;
    CartStoreUseCase m_cartStore;
};

}  // namespace quorva
