/*
 * Joins the match page's tracking with the data it depends on. Page hits go to the match tracking
 * repository, while outcome taps go to the odds tracking use case after the cart and favourite
 * repositories have been asked about the market. The two repository getters let a caller send
 * other hits directly, without a forwarding method here for each.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepositoryProtocol.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

class MatchTrackingUseCase final : public MatchTrackingUseCaseProtocol {
public:
    // Stores the five dependencies without testing them. All but the arjel repository are
    // dereferenced by the methods, so they must not be null.
    MatchTrackingUseCase(std::shared_ptr<MatchTrackingRepositoryProtocol> trackingRepository,
                         std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> oddsBettingTrackingUseCase,
                         std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository,
                         std::shared_ptr<FavoriteMarketTypeRepositoryProtocol> favoriteMarketTypeRepository,
                         std::shared_ptr<CartRepositoryProtocol> cartRepository)
        : m_trackingRepository(std::move(trackingRepository)),
          m_oddsBettingTrackingUseCase(std::move(oddsBettingTrackingUseCase)),
          m_arjelTrackingRepository(std::move(arjelTrackingRepository)),
          m_favoriteMarketTypeRepository(std::move(favoriteMarketTypeRepository)),
          m_cartRepository(std::move(cartRepository)) {}

    // A reference into the shared repository: don't keep it longer than this use case, which may
    // be the last owner.
    MatchTrackingRepositoryProtocol& trackingRepository() override { return *m_trackingRepository; }
    // Returned as a shared pointer, so the caller may keep it beyond this use case's life.
    std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository() override { return m_arjelTrackingRepository; }
    void trackMatchPage(const EventDomainModel& event, std::int64_t favoriteMarketTypeCount) override;
    // Reads the market and the favourites anew on each call, so a favourite changed since the last
    // tap counts at once.
    void trackOutcomeSelection(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded) override;

private:
    std::shared_ptr<MatchTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> m_oddsBettingTrackingUseCase;
    // Held just to be handed out; no method here sends through it.
    std::shared_ptr<ArjelTrackingRepositoryProtocol> m_arjelTrackingRepository;
    std::shared_ptr<FavoriteMarketTypeRepositoryProtocol> m_favoriteMarketTypeRepository;
    std::shared_ptr<CartRepositoryProtocol> m_cartRepository;
};

}  // namespace quorva
