/*
 * Declares the tracking implementation that sits on two data sources. It keeps nothing between
 * calls except the two shared pointers, so one instance can serve several share screens.
 */
#pragma once

#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The share's pages to web analytics, and the screen's visit to push messaging.
class BetShareTrackingRepository final : public BetShareTrackingRepositoryProtocol {
public:
    // Both pointers must be set, since they are used without a check: the analytics source by all
    // four methods, the batch source by the two screen methods.
    BetShareTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                               std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource);

    void trackBetShareScreen(const BetShareTrackingModel& tracking) override;
    // Reaches the analytics source only.
    void trackBetShareShare(const BetShareTrackingModel& tracking) override;
    void trackTombraSportsBetShareScreen(const TombraSportsBetShareTrackingModel& tracking) override;
    void trackTombraSportsBetShareShare(const TombraSportsBetShareTrackingModel& tracking) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
    std::shared_ptr<BatchTrackingDataSourceProtocol> m_batchDataSource;
};

}  // namespace quorva
