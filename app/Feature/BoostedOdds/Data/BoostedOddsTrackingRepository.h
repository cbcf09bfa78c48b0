#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/Service/AdjustServiceProtocol.h"
#include "app/Feature/Tracking/Service/PageTrackingRepository.h"

#include <memory>

namespace quorva {

// The boosted-odds hits: web-analytics screens and impressions, push events and the
// attribution service's add-to-cart event.
class BoostedOddsTrackingRepository final : public BoostedOddsTrackingRepositoryProtocol, private PageTrackingRepository {
public:
    // Without an attribution or a push service, their events are not sent.
    BoostedOddsTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                                  std::shared_ptr<AdjustServiceProtocol> adjustService,
                                  std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource);

    // Screen "cotes_boostees" (level 2), then the push event "visited_page" labelled "combi_bonus".
    void trackPage() override;
    // Screen "filtre_offre" (level 7) with the number of sports, then one impression per sport.
    void trackSportsFilter(const std::vector<std::string>& sports) override;
    // Screen "ajout_panier" (level 8) with its eleven values, then the attribution event.
    void trackAddToCart(const BoostedOddsTrackingData& trackingData, BoostedOddsTrackingPage page) override;
    // Screen "retrait_panier" (level 8) with the page; no attribution event.
    void trackRemoveFromCart(const BoostedOddsTrackingData& trackingData, BoostedOddsTrackingPage page) override;
    // Click "voir_le_top_des_paris" (level 2) in "cotes_boostees" / "aucune_cotes_boostees".
    void trackGoToHome() override;

private:
    std::shared_ptr<AdjustServiceProtocol> m_adjustService;
};

}  // namespace quorva
