#pragma once

#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// The page views and filter uses of the sports list and the sport pages, as analytics screens
// and, for page visits, push-service events.
class SportsTrackingRepositoryProtocol {
public:
    // The page the market-type filter was opened from.
    enum class FilterPage { sport, competition, favorites };

    virtual ~SportsTrackingRepositoryProtocol() = default;

    // The count is that of the favourite-competitions section just shown (0 without one).
    virtual void trackSportsPage(std::int64_t favoriteCompetitionsCount) = 0;
    virtual void trackSportPage(const std::string& sport, std::int64_t sportId) = 0;
    // One push-service event per competition id of the group.
    virtual void trackCompetitionPage(const std::string& sport, const std::string& competition,
                                      const CompetitionId& compIds) = 0;
    // `isPopIn`: chosen in the filter list rather than with a quick-access chip.
    virtual void trackSportMarketTypeFilter(const std::optional<std::string>& marketType, const std::string& sport,
                                            bool isPopIn) = 0;
    virtual void trackCompetitionMarketTypeFilter(const std::optional<std::string>& marketType,
                                                  const std::string& sport, const std::string& competition,
                                                  bool isPopIn) = 0;
    virtual void trackMarketTypeFilterOpening(FilterPage page) = 0;
};

}  // namespace quorva
