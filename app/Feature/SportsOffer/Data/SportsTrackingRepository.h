/*
 * Declares the sports tab's tracking on top of the general page tracking. The base is inherited
 * privately, so callers see only the operations of the protocol and cannot send arbitrary screens
 * or events through this class.
 */
#pragma once

#include "app/Feature/SportsOffer/Domain/SportsTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/Service/PageTrackingRepository.h"

#include <memory>

namespace quorva {

// Page views at level 2, filter hits at level 7 with the page type "filtre"; page visits also
// go to the push service (when there is one).
class SportsTrackingRepository final : public SportsTrackingRepositoryProtocol, private PageTrackingRepository {
public:
    // Both sources are handed to the base class, which keeps them; this class has no state of its
    // own.
    SportsTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                             std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
        : PageTrackingRepository(std::move(analyticsDataSource), std::move(batchDataSource)) {}

    void trackSportsPage(std::int64_t favoriteCompetitionsCount) override;
    void trackSportPage(const std::string& sport, std::int64_t sportId) override;
    // `compIds` holds either one competition or the group behind a top-football page.
    void trackCompetitionPage(const std::string& sport, const std::string& competition,
                              const CompetitionId& compIds) override;
    void trackSportMarketTypeFilter(const std::optional<std::string>& marketType, const std::string& sport,
                                    bool isPopIn) override;
    void trackCompetitionMarketTypeFilter(const std::optional<std::string>& marketType, const std::string& sport,
                                          const std::string& competition, bool isPopIn) override;
    void trackMarketTypeFilterOpening(FilterPage page) override;

private:
    // Common path of the two market-type methods. An absent `marketType` means all types, and
    // `isPopIn` tells the pop-in from the quick access.
    void trackMarketTypeFilter(const std::optional<std::string>& marketType, const std::string& sport,
                               const std::string& competition, const std::string& page, bool isPopIn);
};

}  // namespace quorva
