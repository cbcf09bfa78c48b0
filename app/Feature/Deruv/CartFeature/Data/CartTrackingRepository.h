#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The cart's screens and clicks as web-analytics hits, and its new codes as push events.
class CartTrackingRepository final : public CartTrackingRepositoryProtocol {
public:
    CartTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                           std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource);

    // Screen "mon_panier", level 2, chapters "bulletins" and "mon_panier".
    void trackPage() override;
    // Screen "erreur_panier", level 5, the message as its one screen custom value.
    void trackCartError(const std::string& message) override;
    // Click of level 7, chapters "clavier_mise" and "mises_preferentielles", named after the key.
    void trackStakeKey(BetInputKeyType key) override;
    // Screen "valider", level 3, chapters "bulletins" and "mon_panier", with the slip's bet type,
    // number of bets and validity date as screen custom values; then the push event
    // "generated_flashcode" labelled with the bet type, its data "montant" the total stake.
    void trackGeneratedQRCode(const GeneratedCodeTrackingModel& betSlip) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
    std::shared_ptr<BatchTrackingDataSourceProtocol> m_batchDataSource;
};

}  // namespace quorva
