/*
 * Declares the sender of the favourites' analytics hits. Its one piece of state is the shared
 * analytics data source, so the calls do not depend on each other and no order among them is kept
 * here; a caller that needs an order, such as removal hits before a deletion, has to keep it.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

class FavoriteEventsTrackingRepository final : public FavoriteEventsTrackingRepositoryProtocol {
public:
    // The data source must not be null, as the track methods use it unchecked.
    explicit FavoriteEventsTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackFavoriteEventsPage(std::int64_t count) override;
    void trackFavoriteEvent(const EventInformationsModel& event, FavoriteEventsTrackingPage page, bool isAdded) override;
    void trackRemoveFromFavoritesPage(const EventInformationsModel& event, bool isDeleteAll) override;
    void trackDeleteAllClick() override;
    void trackDeleteAllConfirmationPage() override;
    void trackDeleteAllConfirmationClick(const std::string& buttonTitle) override;
    void trackMarketTypeFilterOpening(MarketTypeFilterTrackingPage page) override;
    void trackMarketFilter(const std::optional<std::string>& title, bool isPopIn) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
