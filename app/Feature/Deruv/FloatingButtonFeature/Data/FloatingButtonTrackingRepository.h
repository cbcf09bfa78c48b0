#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The floating button's click as a web-analytics hit: chapter "ouverture_panier", level 7,
// named after the page the bet slip was opened from; no hit from a page that has no name.
class FloatingButtonTrackingRepository final : public FloatingButtonTrackingRepositoryProtocol {
public:
    explicit FloatingButtonTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource);

    void trackClick(CartOrigin origin) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
