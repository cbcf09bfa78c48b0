#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSourceProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"
#include "app/Feature/SplashScreen/Domain/FavoriteEventsUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The favourite events against the offer. For now the part the offer refresh needs: keeping
// the stored favourites in step with each new offer database.
class FavoriteEventsUseCase final : public FavoriteEventsUseCaseProtocol {
public:
    FavoriteEventsUseCase(std::shared_ptr<FavoriteEventsRealmDataSourceProtocol> realmDataSource,
                          std::shared_ptr<OddsBettingOfferDataSourceProtocol> offerDataSource);

    // Drops the favourites whose events ended, left the offer or have no market left, and gives
    // the others the sport and end time the offer now has. When the offer cannot be read,
    // nothing is changed: an unreadable offer is no proof that the events are gone.
    void updateFavoriteEvents() override;

private:
    std::shared_ptr<FavoriteEventsRealmDataSourceProtocol> m_realmDataSource;
    std::shared_ptr<OddsBettingOfferDataSourceProtocol> m_offerDataSource;
};

}  // namespace quorva
