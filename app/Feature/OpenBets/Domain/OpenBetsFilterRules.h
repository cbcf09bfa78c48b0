#pragma once

#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"
#include "app/Feature/OpenBets/Domain/SportCompetitionFilter.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace quorva {

// The rules of the open bets' filter: pure functions from one filter to a new one or a value.
// Key 0 holds the favourite competitions: never a chip, never a sport of the query.

// The sport and competition ids of the events query; both empty means every event.
struct OpenBetsEventQuery {
    std::vector<std::int64_t> sportIds;
    std::vector<CompetitionId> competitionIds;
    bool operator==(const OpenBetsEventQuery&) const = default;
};

using CompetitionIdSet = std::set<CompetitionId, CompetitionIdLess>;

// From the offer's sports (favourites first), keeping the checks of `previous` for what is
// still offered.
SportsCompetitionsFilters makeSportCompetitionFilters(const std::vector<SportCompetDomainModel>& sports,
                                                      const std::optional<SportsCompetitionsFilters>& previous);
// A sport is selected in the bar exactly when something of it is selected.
std::optional<SportsCompetitionsFilters> normalizeSportChecks(const std::optional<SportsCompetitionsFilters>& filters);
bool hasSelectedCompetition(std::int64_t sportId, const SportsCompetitionsFilters& filters);
bool isNoSportChecked(const SportsCompetitionsFilters& filters);
SportsCompetitionsFilters visibleSportFilters(const SportsCompetitionsFilters& filters, bool noSportChecked);
CompetitionFilters visibleCompetitionFilters(const CompetitionFilters& competitions,
                                             const SportsCompetitionsFilters& filters);
OpenBetsEventQuery makeEventQuery(const SportsCompetitionsFilters& filters);
// Distinct competition ids selected, directly or through an all-competitions choice.
std::int64_t selectedCompetitionsCount(const SportsCompetitionsFilters& filters);
// A sport chip tapped: a selected sport is cleared (its favourites too), another is selected whole.
SportsCompetitionsFilters selectSportFilter(std::int64_t sportId, const SportsCompetitionsFilters& filters);
SportsCompetitionsFilters selectAllSports(const SportsCompetitionsFilters& filters);
SportsCompetitionsFilters applySelection(const SportsCompetitionsFilters& filters,
                                         const std::set<std::int64_t>& allCompetitionsSportIds,
                                         const CompetitionIdSet& competitionIds);
std::optional<SportCompetitionFilter> favoriteCompetitionsFilter(const SportsCompetitionsFilters& filters);
std::vector<SportCompetitionFilter> sportsWithAllCompetitionsChecked(const SportsCompetitionsFilters& filters);
std::vector<CompetitionFilter> checkedCompetitionFilters(const CompetitionFilters& competitions);
CompetitionIdSet checkedCompetitionIds(const SportsCompetitionsFilters& filters);

// The competitions filter screen's changes, each over the current filter.
SportsCompetitionsFilters toggleAllCompetitions(const SportsCompetitionsFilters& filters, std::int64_t sportId);
// `sectionSportId`: the section holding the row (0 for the favourites).
SportsCompetitionsFilters selectCompetition(const SportsCompetitionsFilters& filters, const CompetitionId& competitionId,
                                            std::int64_t sectionSportId);
SportsCompetitionsFilters deselectCompetition(const SportsCompetitionsFilters& filters,
                                              const CompetitionId& competitionId);
SportsCompetitionsFilters resetFilters(const SportsCompetitionsFilters& filters);

// More than one unit selected among the sports of the bar (a sport with all its competitions
// counts one).
bool isMultipleSelection(const SportsCompetitionsFilters& filters);

}  // namespace quorva
