#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"
#include "app/Feature/OpenBets/Domain/OpenBetsUseCaseProtocol.h"

#include <memory>

namespace quorva {

class OpenBetsUseCase final : public OpenBetsUseCaseProtocol {
public:
    // The events of the tab's first read: more than a window shows, few enough to come at once.
    static constexpr std::int64_t kFirstEvents = 20;

    OpenBetsUseCase(std::shared_ptr<OddsBettingOfferDataSourceProtocol> offerRepository,
                    std::shared_ptr<CartRepositoryProtocol> cartRepository,
                    std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase);

    std::vector<EventDomainModel> getAllEvents(const std::vector<std::int64_t>& sportIds,
                                               const std::vector<CompetitionId>& competitionIds) override;
    std::optional<platform::Date> getLastDateFromOffer() override;
    std::vector<EventSportDomainModel> getSportFilters() override;
    std::shared_ptr<const OfferListUseCase> eventsList(const std::vector<std::int64_t>& sportIds,
                                                       const std::vector<CompetitionId>& competitionIds) override;

    // The competition ids of the query: a top-football group gives each of its own.
    static std::vector<std::int64_t> expandedCompetitionIds(const std::vector<CompetitionId>& competitionIds);

private:
    std::shared_ptr<OddsBettingOfferDataSourceProtocol> m_offerRepository;
    std::shared_ptr<CartRepositoryProtocol> m_cartRepository;
    std::shared_ptr<FavoriteEventsUseCaseProtocol> m_favoriteEventsUseCase;
};

}  // namespace quorva
