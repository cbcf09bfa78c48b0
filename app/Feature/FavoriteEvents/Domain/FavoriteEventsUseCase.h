#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"

#include <memory>

namespace quorva {

class FavoriteEventsUseCase final : public FavoriteEventsUseCaseProtocol {
public:
    FavoriteEventsUseCase(std::shared_ptr<FavoriteEventsRepositoryProtocol> repository,
                          std::shared_ptr<OddsBettingOfferDataSourceProtocol> offerDataSource);

    std::vector<FavoriteEventDomainModel> readFavoriteEvents() override;
    std::set<std::int64_t> favoriteEventIds() override;
    // The market-type filter holds only while every favourite is of one sport and the type
    // still gives an event; otherwise it is cleared and each event comes with its first market.
    std::vector<EventDataModel> getFavoriteOfferEvents() override;
    std::unique_ptr<NotificationTokenProtocol> observeFavoriteEventsCount(
        std::function<void(std::int64_t count)> changeHandler) override;
    // When the offer cannot be read, nothing is changed: an unreadable offer is no proof that
    // the events are gone.
    void updateFavoriteEvents() override;
    std::vector<MarketTypeDomainModel> getMarketTypesForFavoriteEvents() override;
    std::function<OfferEvents()> favoriteOfferEventsRead() override;
    std::function<std::vector<MarketTypeDomainModel>()> marketTypesForFavoriteEventsRead() override;

private:
    std::shared_ptr<FavoriteEventsRepositoryProtocol> m_repository;
    std::shared_ptr<OddsBettingOfferDataSourceProtocol> m_offerDataSource;
};

}  // namespace quorva
