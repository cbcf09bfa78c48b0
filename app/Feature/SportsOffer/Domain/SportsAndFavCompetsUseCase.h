#pragma once

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepositoryProtocol.h"
#include "app/Feature/SportsOffer/Data/SportsOfferRepositoryProtocol.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCaseProtocol.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Builds the list again at every call: the screens call it on each appearance, after a new
// offer or a favourite change alike.
class SportsAndFavCompetsUseCase final : public SportsAndFavCompetsUseCaseProtocol {
public:
    SportsAndFavCompetsUseCase(std::shared_ptr<SportsOfferRepositoryProtocol> sportsOfferRepository,
                               std::shared_ptr<FavoriteCompetitionsRepositoryProtocol> favoriteCompetitionsRepository,
                               std::shared_ptr<SportsTopFootUseCaseProtocol> sportsTopFootUseCase)
        : m_sportsOfferRepository(std::move(sportsOfferRepository)),
          m_favoriteCompetitionsRepository(std::move(favoriteCompetitionsRepository)),
          m_sportsTopFootUseCase(std::move(sportsTopFootUseCase)) {}

    std::vector<SportCompetDomainModel> getSportsAndFavCompets() override;
    // Favourites fill their slots oldest first, the first match winning; the favourite
    // section (id 0) stands first whenever one is stored, even when none is on offer.
    std::vector<SportCompetDomainModel> makeSportsAndFavCompets(const std::vector<SportDataModel>& sports) override;

    // Ordered competitions first (by order, stable), those of order 0 after them by name
    // (byte order, stable).
    static std::vector<CompetDomainModel> sortedCompetitions(std::vector<CompetDomainModel> competitions);

private:
    std::shared_ptr<SportsOfferRepositoryProtocol> m_sportsOfferRepository;
    std::shared_ptr<FavoriteCompetitionsRepositoryProtocol> m_favoriteCompetitionsRepository;
    std::shared_ptr<SportsTopFootUseCaseProtocol> m_sportsTopFootUseCase;
};

}  // namespace quorva
