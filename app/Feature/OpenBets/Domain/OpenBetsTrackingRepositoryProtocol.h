#pragma once

#include "app/Feature/OpenBets/Domain/SportCompetitionFilter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// The open bets' hits: its page, its three filters, its clicks and the push event of a sport.
class OpenBetsTrackingRepositoryProtocol {
public:
    virtual ~OpenBetsTrackingRepositoryProtocol() = default;
    virtual void trackPage() = 0;
    // The full names of the selected sports, or "tous_sports" alone.
    virtual void trackSportFilter(const std::vector<std::string>& sportNames) = 0;
    virtual void trackCompetitionFilters(const SportsCompetitionsFilters& filters) = 0;
    // `index`: the chip's position, 0 for today.
    virtual void trackDateFilter(std::size_t index) = 0;
    // A sport chip going from unselected to selected.
    virtual void trackFilteredSport(std::int64_t sportId) = 0;
    virtual void trackClick(const std::vector<std::string>& chapters, const std::string& name) = 0;
};

}  // namespace quorva
