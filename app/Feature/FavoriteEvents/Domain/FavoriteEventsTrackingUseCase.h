/*
 * Brings together the favourites store, the offer and two trackers. Hits that need no lookup are
 * sent by the caller through trackingRepository; the others have methods of their own here. The
 * use case keeps no state besides these four shared objects.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

class FavoriteEventsTrackingUseCase final : public FavoriteEventsTrackingUseCaseProtocol {
public:
    // All four must be non-null, as they are used without a check.
    FavoriteEventsTrackingUseCase(std::shared_ptr<FavoriteEventsTrackingRepositoryProtocol> trackingRepository,
                                  std::shared_ptr<FavoriteEventsRepositoryProtocol> favoriteEventsRepository,
                                  std::shared_ptr<OddsBettingOfferRepositoryProtocol> offerRepository,
                                  std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> oddsBettingTrackingUseCase);

    // The reference is only borrowed: the use case shares ownership of the object, so keep the use
    // case alive while using it.
    FavoriteEventsTrackingRepositoryProtocol& trackingRepository() override { return *m_trackingRepository; }
    void trackDeleteAllFavorites() override;
    void trackOutcomeTap(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded) override;

private:
    std::shared_ptr<FavoriteEventsTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<FavoriteEventsRepositoryProtocol> m_favoriteEventsRepository;
    std::shared_ptr<OddsBettingOfferRepositoryProtocol> m_offerRepository;
    std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> m_oddsBettingTrackingUseCase;
};

}  // namespace quorva
