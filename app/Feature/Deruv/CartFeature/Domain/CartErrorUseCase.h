#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace quorva {

// The error rules of the cart: closed bets, incompatible bets and the maximum number of bets.
class CartErrorUseCase {
public:
    // The concepts of the compatibility rules; concept c is tested with mask bits c and c + 4.
    enum class Concept { sportId = 0, compId = 1, eventId = 2, marketType = 3 };

    CartErrorUseCase(std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                     std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository);

    // Appends expiredBets, then exclusion (unless skipped or the player chose single bets).
    void checkErrors(CartDomainModel& cart, bool skipExclusions) const;
    std::set<std::string> checkAuthorizationExclusions(const std::vector<CartBetDomainModel>& bets) const;
    // Appends maxBetsNumber or fills the possible k values, then sorts the errors by priority.
    void checkMaxBetsNumber(CartDomainModel& cart) const;
    std::optional<CartDomainError> maxBetsNumberError(const CartDomainModel& cart) const;
    // Appends maxBetsNumber, then expiredBets, then sorts the errors by priority.
    void checkErrors(BoostedOddsCartDomainModel& boostedOddsCart) const;
    std::optional<CartDomainError> maxBetsNumberError(const BoostedOddsCartDomainModel& boostedOddsCart) const;

private:
    template <class Bet>
    std::vector<std::string> expiredBetIds(const std::vector<Bet>& bets) const;

    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<const ServerDateRepositoryProtocol> m_serverDateRepository;
};

}  // namespace quorva
