/*
 * Declares the cart tracking for odds betting, which combines the analytics data source with the
 * favourite competitions store and the attribution service. Only an addition uses all three; a
 * removal needs the analytics source alone.
 */
#pragma once

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSourceProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/Service/AdjustServiceProtocol.h"

#include <memory>

namespace quorva {

// "ajout_panier" (with the attribution event) and "retrait_panier".
class OddsBettingOfferTrackingRepository final : public OddsBettingOfferTrackingRepositoryProtocol {
public:
    // The first argument is required, while the other two may be null and then only their part is
    // skipped.
    OddsBettingOfferTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                                       std::shared_ptr<FavoriteCompetitionsRealmDataSourceProtocol> favoriteCompetitionsDataSource,
                                       std::shared_ptr<AdjustServiceProtocol> adjustService);

    // The market must belong to the event, otherwise the call has no effect. The caller supplies
    // the boosted and favourite event flags; the favourite competition state is looked up here.
    void trackAddToCart(const EventDataModel& event, std::int64_t marketId, OddsBettingTrackingPage page,
                        const std::optional<OddsBettingTrackingChapter>& chapter, bool isBoosted,
                        bool isFavoriteEvent) override;
    void trackRemoveFromCart(const EventDataModel& event, OddsBettingTrackingPage page,
                             const std::optional<OddsBettingTrackingChapter>& chapter) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
    // Read at each addition, so a change of favourites shows in the next hit.
    std::shared_ptr<FavoriteCompetitionsRealmDataSourceProtocol> m_favoriteCompetitionsDataSource;
    std::shared_ptr<AdjustServiceProtocol> m_adjustService;
};

}  // namespace quorva
