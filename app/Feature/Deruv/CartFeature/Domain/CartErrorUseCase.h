#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace quorva {

// The cart's error rules, on the configured limits and the server's time.
class CartErrorUseCase final : public CartErrorUseCaseProtocol {
public:
    // The concepts of the compatibility rules; concept c is tested with mask bits c and c + 4.
    enum class Concept { sportId = 0, compId = 1, eventId = 2, marketType = 3 };

    CartErrorUseCase(std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                     std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository);

    void checkErrors(CartDomainModel& cart, bool skipExclusions) const override;
    std::set<std::string> checkAuthorizationExclusions(const std::vector<CartBetDomainModel>& bets) const override;
    void checkMaxBetsNumber(CartDomainModel& cart) const override;
    std::optional<CartDomainError> maxBetsNumberError(const CartDomainModel& cart) const override;
    void checkErrors(BoostedOddsCartDomainModel& boostedOddsCart) const override;
    std::optional<CartDomainError> maxBetsNumberError(const BoostedOddsCartDomainModel& boostedOddsCart) const override;

private:
    template <class Bet>
    std::vector<std::string> expiredBetIds(const std::vector<Bet>& bets) const;

    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<const ServerDateRepositoryProtocol> m_serverDateRepository;
};

}  // namespace quorva
