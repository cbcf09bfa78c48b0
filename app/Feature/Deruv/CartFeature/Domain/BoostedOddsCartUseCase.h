#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsBetSlipRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"

#include <memory>

namespace quorva {

// The boosted-odds cart logic: combinations in and out, stakes, the computed cart with its
// errors and winnings, and its validation into a slip with a code. Keeps no state: the cart is
// the repository's cached one.
class BoostedOddsCartUseCase final : public BoostedOddsCartUseCaseProtocol {
public:
    struct Dependencies {
        std::shared_ptr<BoostedOddsCartRepositoryProtocol> boostedOddsCartRepository;
        std::shared_ptr<const CartGainUseCaseProtocol> cartGainUseCase;
        std::shared_ptr<const CartErrorUseCaseProtocol> cartErrorUseCase;
        // The codes, which keep a validated cart as a slip and ask for its code.
        std::shared_ptr<BoostedOddsBetSlipRepositoryProtocol> betSlipRepository;
        std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository;
    };

    explicit BoostedOddsCartUseCase(Dependencies dependencies);

    BoostedOddsCartDomainModel getCart() override;
    void toggleBet(std::int64_t marketBonusId, const ToggleCompletion& completion) override;
    void updateStake(std::int64_t stake, const std::string& betId, const CartCompletion& completion) override;
    void saveCachedCart() override;
    void dropCachedCart() override;
    void removeBet(const std::string& id, const CartCompletion& completion) override;
    void removeAllBets(const CartCompletion& completion) override;
    BoostedOddsCartDomainModel getCartDomainModel(const BoostedOddsCartDataModel& cart) const override;
    void generateQRCode(const CartCompletion& onCartUpdate, const CartCompletion& onBetSlipCreated) override;

    // The winnings of each bet within the price limits and their sum; betOdds otherwise.
    void updateGains(BoostedOddsCartDomainModel& cart) const;
    // The bets mapped in order, no errors, winnings 0.
    static BoostedOddsCartDomainModel mapCart(const BoostedOddsCartDataModel& cart);

private:
    BoostedOddsCartDataModel makeCart() const;
    void addBet(std::int64_t marketBonusId, BoostedOddsCartDataModel cart, const ToggleCompletion& completion);
    // The cart as it stays after a failed write, with the technical error.
    BoostedOddsCartDomainModel failedWrite();

    Dependencies m_dependencies;
};

}  // namespace quorva
