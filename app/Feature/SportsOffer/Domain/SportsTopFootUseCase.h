/*
 * Declares the use case that decides whether the configured football competitions are shown as one
 * entry and builds that entry. It keeps no result between calls: each one asks the repositories
 * and the configuration again.
 */
#pragma once

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepositoryProtocol.h"
#include "app/Feature/SportsOffer/Data/SportsOfferRepositoryProtocol.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

class SportsTopFootUseCase final : public SportsTopFootUseCaseProtocol {
public:
    SportsTopFootUseCase(std::shared_ptr<SportsOfferRepositoryProtocol> sportsOfferRepository,
                         std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                         std::shared_ptr<FavoriteCompetitionsRepositoryProtocol> favoriteCompetitionsRepository)
        : m_sportsOfferRepository(std::move(sportsOfferRepository)),
          m_configurationUseCase(std::move(configurationUseCase)),
          m_favoriteCompetitionsRepository(std::move(favoriteCompetitionsRepository)) {}

    // The entry carries the whole configured set, not only the competitions on offer.
    std::optional<CompetDomainModel> getTopFootCompet() override;
    // Counts the competitions that the repository returns for the configured ids; a database error
    // counts as false.
    bool shouldShowTopFootCompetitions() override;


private:
    // Gives both the competitions counted and the names of the sport.
    std::shared_ptr<SportsOfferRepositoryProtocol> m_sportsOfferRepository;
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    // Sets the entry's favourite flag and has no say in whether the entry is shown.
    std::shared_ptr<FavoriteCompetitionsRepositoryProtocol> m_favoriteCompetitionsRepository;
};

}  // namespace quorva
