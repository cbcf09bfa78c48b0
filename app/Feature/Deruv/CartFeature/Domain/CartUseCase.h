#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartBetSlipRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The failure of a validation: the cart as computed for the type being validated.
struct CartValidationError {
    CartDomainModel cart;
};

// The odds-betting cart logic: selections in and out, stakes and types, the computed cart and
// its validation into a stored slip. Keeps no state: the cart lives in the repository.
class CartUseCase {
public:
    struct Dependencies {
        std::shared_ptr<CartRepositoryProtocol> cartRepository;
        std::shared_ptr<const CartTypeUseCase> cartTypeUseCase;
        std::shared_ptr<const CartGainUseCase> cartGainUseCase;
        std::shared_ptr<const CartErrorUseCase> cartErrorUseCase;
        // The codes, which keep a validated cart as a slip.
        std::shared_ptr<CartBetSlipRepositoryProtocol> betSlipRepository;
        std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<const CombiBoostIncentiveUseCase> combiBoostIncentiveUseCase;
        std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    using ToggleCompletion = std::function<void(platform::Result<platform::Unit, CartDomainError>)>;
    using CartCompletion = std::function<void(CartDomainModel)>;
    using SharedCart = std::shared_ptr<const CartDomainModel>;
    using SharedCartCompletion = std::function<void(const SharedCart&)>;
    using ValidationCompletion = std::function<void(platform::Result<CartDomainModel, CartValidationError>)>;

    // The outcome status of the offer database that can be bet.
    static constexpr std::int64_t openOutcomeStatus = 2;

    explicit CartUseCase(Dependencies dependencies);

    // Adds the outcome when absent, removes it when present; the completion runs before return.
    void toggleBet(std::int64_t marketId, std::int64_t pos, ToggleCompletion completion);
    CartDomainModel getCartDomainModel(const CartDataModel& cart) const;
    void removeBet(const std::string& id, const CartCompletion& completion);
    // Stake changes stay in the working copy until the next stored change. The cart handed back
    // is kept here: the next stake typed into the same working copy updates it in place and
    // works out again only what stakes change (winnings, the errors they raise, what follows
    // from those), so it always equals a full computation of the copy.
    void updateCombinedStake(std::int64_t stake, const SharedCartCompletion& completion);
    void updateMultipleStake(std::int64_t stake, const SharedCartCompletion& completion);
    void updateStake(const std::string& betId, std::int64_t stake, const SharedCartCompletion& completion);
    void updateMultipleType(std::int64_t multipleType, const CartCompletion& completion);
    // Accepted when possible for the number of bets; a failed write comes back as a technical error.
    void selectBetListType(BetListType type, const CartCompletion& completion);
    void updateBetType(BetListType type, const CartCompletion& completion) { selectBetListType(type, completion); }
    // The completion runs later on the main queue.
    void validateCart(BetListType type, ValidationCompletion completion);

private:
    // What stakes cannot change, kept from the last full computation of a working copy.
    struct StakeEdit {
        const CartDataModel* source = nullptr;
        std::uint64_t revision = 0;
        // Until this end of betting passes, no further bet expires.
        std::optional<platform::Date> nextExpiry;
        CartGainUseCase::Limits limits;
        // The errors found before the figures.
        std::vector<CartDomainError> errors;
        std::shared_ptr<CartDomainModel> cart;
    };

    std::shared_ptr<CartDataModel> currentOrNewCart();
    // Mapping, errors and type: everything but the figures.
    CartDomainModel stakeFreeModel(const CartDataModel& data) const;
    // Winnings, the errors they find, the boost incentive and the figures errors void.
    void computeFigures(CartDomainModel& cart, const CartGainUseCase::Limits& limits) const;
    // The working copy after a stake change, computed again only as far as stakes reach.
    SharedCart stakeEditedCart(const CartDataModel& data);
    bool isStakeEditCurrent(const CartDataModel& data) const;
    void addBet(const std::shared_ptr<CartDataModel>& cart, std::int64_t marketId, std::int64_t pos,
                const ToggleCompletion& completion);
    // Makes `cart` the working copy and stores it; on failure both go back to how they were.
    bool persist(const std::shared_ptr<CartDataModel>& cart, const CartDataModel& before,
                 const std::shared_ptr<CartDataModel>& cachedBefore);
    void updateGains(CartDomainModel& cart, const CartGainUseCase::Limits& limits) const;
    static void clearFiguresMadeMeaninglessByErrors(CartDomainModel& cart);
    void dispatch(std::function<void()> work) const;

    Dependencies m_dependencies;
    std::optional<StakeEdit> m_stakeEdit;
};

}  // namespace quorva
