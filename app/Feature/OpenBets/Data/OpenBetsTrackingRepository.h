/*
 * Declares the analytics side of the open bets page, with one method for each tracked action, on
 * top of a privately inherited base that takes the two data sources and supplies the page and push
 * helpers.
 */
#pragma once

#include "app/Feature/OpenBets/Domain/OpenBetsTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/Service/PageTrackingRepository.h"

#include <memory>

namespace quorva {

// The page at level 2 with its push visit; filters and clicks at level 7.
class OpenBetsTrackingRepository final : public OpenBetsTrackingRepositoryProtocol, private PageTrackingRepository {
public:
    // Both sources are moved into the base, whose m_analyticsDataSource the methods here then use.
    OpenBetsTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                               std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
        : PageTrackingRepository(std::move(analyticsDataSource), std::move(batchDataSource)) {}

    void trackPage() override;
    void trackSportFilter(const std::vector<std::string>& sportNames) override;
    void trackCompetitionFilters(const SportsCompetitionsFilters& filters) override;
    void trackDateFilter(std::size_t index) override;
    void trackFilteredSport(std::int64_t sportId) override;
    void trackClick(const std::vector<std::string>& chapters, const std::string& name) override;
};

}  // namespace quorva
