#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

namespace quorva {

class StatsWidgetTrackingRepositoryProtocol {
public:
    virtual ~StatsWidgetTrackingRepositoryProtocol() = default;
    // The statistics tab's page view; a pool-game page is tracked as one.
    virtual void trackStatsPage(const WidgetTrackingInfo& info) = 0;
    virtual void trackUnavailable(const WidgetTrackingInfo& info) = 0;
    virtual void trackNetworkError(const WidgetTrackingInfo& info) = 0;
    virtual void trackRetry(const WidgetTrackingInfo& info) = 0;
};

}  // namespace quorva
