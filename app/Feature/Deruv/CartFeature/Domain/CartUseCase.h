#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartBetSlipRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The odds-betting cart logic. Keeps no state: the cart lives in the repository.
class CartUseCase final : public CartUseCaseProtocol {
public:
    struct Dependencies {
        std::shared_ptr<CartRepositoryProtocol> cartRepository;
        // Its offer reader gives a new selection's competition and sport.
        std::shared_ptr<BoostedOddsCartRepositoryProtocol> boostedOddsCartRepository;
        std::shared_ptr<const CartTypeUseCaseProtocol> cartTypeUseCase;
        std::shared_ptr<const CartGainUseCaseProtocol> cartGainUseCase;
        std::shared_ptr<const CartErrorUseCaseProtocol> cartErrorUseCase;
        // The codes, which keep a validated cart as a slip.
        std::shared_ptr<CartBetSlipRepositoryProtocol> betSlipRepository;
        std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<const CombiBoostIncentiveUseCaseProtocol> combiBoostIncentiveUseCase;
        std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    // The outcome status of the offer database that can be bet.
    static constexpr std::int64_t openOutcomeStatus = 2;

    explicit CartUseCase(Dependencies dependencies);

    void toggleBet(std::int64_t marketId, std::int64_t pos, ToggleCompletion completion) override;
    CartDomainModel getCartDomainModel(const CartDataModel& cart) const override;
    void removeBet(const std::string& id, const CartCompletion& completion) override;
    // The cart handed back after a stake change is kept here: the next stake typed into the
    // same working copy updates it in place and works out again only what stakes change
    // (winnings, the errors they raise, what follows from those), so it always equals a full
    // computation of the copy.
    void updateCombinedStake(std::int64_t stake, const SharedCartCompletion& completion) override;
    void updateMultipleStake(std::int64_t stake, const SharedCartCompletion& completion) override;
    void updateStake(const std::string& betId, std::int64_t stake, const SharedCartCompletion& completion) override;
    void updateMultipleType(std::int64_t multipleType, const CartCompletion& completion) override;
    void selectBetListType(BetListType type, const CartCompletion& completion) override;
    void validateCart(BetListType type, ValidationCompletion completion) override;

private:
    // What stakes cannot change, kept from the last full computation of a working copy.
    struct StakeEdit {
        const CartDataModel* source = nullptr;
        std::uint64_t revision = 0;
        // Until this end of betting passes, no further bet expires.
        std::optional<platform::Date> nextExpiry;
        CartGainUseCaseProtocol::Limits limits;
        // The errors found before the figures.
        std::vector<CartDomainError> errors;
        std::shared_ptr<CartDomainModel> cart;
    };

    std::shared_ptr<CartDataModel> currentOrNewCart();
    // Mapping, errors and type: everything but the figures.
    CartDomainModel stakeFreeModel(const CartDataModel& data) const;
    // Winnings, the errors they find, the boost incentive and the figures errors void.
    void computeFigures(CartDomainModel& cart, const CartGainUseCaseProtocol::Limits& limits) const;
    // The working copy after a stake change, computed again only as far as stakes reach.
    SharedCart stakeEditedCart(const CartDataModel& data);
    bool isStakeEditCurrent(const CartDataModel& data) const;
    void addBet(const std::shared_ptr<CartDataModel>& cart, std::int64_t marketId, std::int64_t pos,
                const ToggleCompletion& completion);
    // Makes `cart` the working copy and queues it for the store; when the store refuses it, both
    // go back to how they were before `answered` runs (on the main queue).
    void persist(const std::shared_ptr<CartDataModel>& cart, const CartDataModel& before,
                 const std::shared_ptr<CartDataModel>& cachedBefore, std::function<void(bool stored)> answered);
    // What a refused change gives back: the cart as it is again, with a technical error.
    std::function<void(bool stored)> reportRefusal(CartCompletion completion) const;
    void updateGains(CartDomainModel& cart, const CartGainUseCaseProtocol::Limits& limits) const;
    static void clearFiguresMadeMeaninglessByErrors(CartDomainModel& cart);
    void dispatch(std::function<void()> work) const;

    Dependencies m_dependencies;
    std::optional<StakeEdit> m_stakeEdit;
    // Answers of the store that come after this use case is gone are dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace quorva
