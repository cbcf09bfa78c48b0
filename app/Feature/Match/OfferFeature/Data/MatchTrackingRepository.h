/*
 * Declares the analytics side of the match page: callers use the protocol, and this class turns
 * each call into one hit on the data source it was given.
 */
#pragma once

#include "app/Feature/Match/OfferFeature/Data/MatchTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

// Holds nothing but the data source, so one instance can serve several presenters.
class MatchTrackingRepository final : public MatchTrackingRepositoryProtocol {
public:
    // The data source must not be null: the tracking methods use it without a test.
    explicit MatchTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackMatchPage(const std::string& sport, const std::string& competition, const std::string& event,
                        std::int64_t favoriteMarketTypeCount) override;
    // Pass the state after the change: true is sent as an addition, false as a removal.
    void trackFavoriteMarket(bool isFavorite, const std::string& marketTitle, const std::string& sport,
                             const std::string& competition, const std::string& event) override;
    void trackMarketGroupFilter(const std::string& label) override;
    void trackTooltipPage() override;
    void trackTooltipClick(const std::string& marketTitle) override;
    void trackTooltipClose() override;
    void trackSectionToggle(bool isExpanded) override;
    void trackForumPage(const WidgetTrackingInfo& trackingInfo) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
