#pragma once

#include "app/Feature/OpenBets/Domain/CompetitionFilter.h"

#include <cstdint>
#include <map>
#include <string>

namespace quorva {

// One sport of the open bets' filter (or, under key 0, the player's favourite competitions):
// its chip in the sport bar, its all-competitions choice and its competitions.
struct SportCompetitionFilter {
    bool isAllCompetitionChecked = false;
    bool isSportFilterChecked = false;
    std::string sportName;
    std::string sportShortName;
    std::int64_t sortOrder = 0;
    std::int64_t sportId = 0;
    CompetitionFilters competitionFiltersById;

    bool operator==(const SportCompetitionFilter&) const = default;

    // Both flags off and every competition unchecked.
    SportCompetitionFilter cleared() const;
    // The favourites entry with the competitions of `sportId` unchecked.
    SportCompetitionFilter uncheckFavoriteCompetitions(std::int64_t sportId) const;
};

// The whole filter of the open bets, by sport id. Rebuilt at each load, never stored.
using SportsCompetitionsFilters = std::map<std::int64_t, SportCompetitionFilter>;

}  // namespace quorva
