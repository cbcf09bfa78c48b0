/*
 * Works out the open bets filter with functions that take the filter state and return an answer or
 * a changed copy, leaving their arguments as they were. An entry has a sport check, an
 * all-competitions flag and a check per competition, and the favourites are an entry of their own
 * that can mix sports. Changes to competitions go through applySelection(), which leaves the sport
 * checks alone; normalizeSportChecks() is the step that brings those in line. makeEventQuery() and
 * selectedCompetitionsCount() read the outcome.
 */
#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"

#include "widgetshared/AppConstants.h"

namespace quorva {

namespace {

constexpr std::int64_t kFavorites = ZNTWidgetCommon::AppConstants::allItemsId;

std::set<std::int64_t> visibleSportIds(const SportsCompetitionsFilters& filters) {
    std::set<std::int64_t> ids;
    for (const auto& [id, entry] : visibleSportFilters(filters, isNoSportChecked(filters))) ids.insert(id);
    return ids;
}

bool anyChecked(const CompetitionFilters& competitions) {
    for (const auto& [id, competition] : competitions) {
        if (competition.isChecked) return true;
    }
    return false;
}

std::set<std::int64_t> allCompetitionsSportIds(const SportsCompetitionsFilters& filters) {
    std::set<std::int64_t> ids;
    for (const auto& entry : sportsWithAllCompetitionsChecked(filters)) ids.insert(entry.sportId);
    return ids;
}

}  // namespace

SportCompetitionFilter SportCompetitionFilter::cleared() const {
    SportCompetitionFilter entry = *this;
    entry.isAllCompetitionChecked = false;
    entry.isSportFilterChecked = false;
    for (auto& [id, competition] : entry.competitionFiltersById) competition.isChecked = false;
    return entry;
}

SportCompetitionFilter SportCompetitionFilter::uncheckFavoriteCompetitions(std::int64_t ofSport) const {
    SportCompetitionFilter entry = *this;
    for (auto& [id, competition] : entry.competitionFiltersById) {
        if (competition.sportId == ofSport) competition.isChecked = false;
    }
    return entry;
}

// Builds the filter from a list of sports and carries over earlier checks by sport and competition
// id. What is new starts unchecked, and what has left the list is dropped with its checks.
SportsCompetitionsFilters makeSportCompetitionFilters(const std::vector<SportCompetDomainModel>& sports,
                                                      const std::optional<SportsCompetitionsFilters>& previous) {
    SportsCompetitionsFilters filters;
    for (std::size_t i = 0; i < sports.size(); ++i) {
        const auto& sport = sports[i];
        const SportCompetitionFilter* before = nullptr;
        if (previous) {
            const auto found = previous->find(sport.id);
            if (found != previous->end()) before = &found->second;
        }
        CompetitionFilters competitions;
        for (std::size_t j = 0; j < sport.competitions.size(); ++j) {
            const auto& competition = sport.competitions[j];
            bool checked = false;
            if (before) {
                const auto found = before->competitionFiltersById.find(competition.id);
                checked = found != before->competitionFiltersById.end() && found->second.isChecked;
            }
            // The values are given by position, so they must follow the field order of
            // CompetitionFilter; for an id listed twice the later one wins.
            competitions.insert_or_assign(competition.id,
                                          CompetitionFilter{checked, competition.sport.sportId, competition.comp,
                                                            competition.id, competition.compFlag,
                                                            static_cast<std::int64_t>(j)});
        }
        filters.insert_or_assign(sport.id, SportCompetitionFilter{before && before->isAllCompetitionChecked,
                                                                  before && before->isSportFilterChecked, sport.sport,
                                                                  sport.sportShortName, static_cast<std::int64_t>(i),
                                                                  sport.id, std::move(competitions)});
    }
    return filters;
}

// Also true for an empty filter. It stands for no restriction by sport, so visibleSportIds() then
// takes in every entry.
bool isNoSportChecked(const SportsCompetitionsFilters& filters) {
    for (const auto& [id, entry] : filters) {
        if (entry.isSportFilterChecked) return false;
    }
    return true;
}

SportsCompetitionsFilters visibleSportFilters(const SportsCompetitionsFilters& filters, bool noSportChecked) {
    SportsCompetitionsFilters visible;
    for (const auto& [id, entry] : filters) {
        if (noSportChecked || entry.sportId == kFavorites || entry.isSportFilterChecked) visible.emplace(id, entry);
    }
    return visible;
}

// Goes by the sport of the competition and not by the entry it sits in, so with only football
// checked the favourites lose their tennis competitions.
CompetitionFilters visibleCompetitionFilters(const CompetitionFilters& competitions,
                                             const SportsCompetitionsFilters& filters) {
    const auto sports = visibleSportIds(filters);
    CompetitionFilters visible;
    for (const auto& [id, competition] : competitions) {
        if (sports.count(competition.sportId)) visible.emplace(id, competition);
    }
    return visible;
}

bool hasSelectedCompetition(std::int64_t sportId, const SportsCompetitionsFilters& filters) {
    const auto found = filters.find(sportId);
    if (found == filters.end()) return false;
    // Once some sport is checked, one that is not is out of view, and its checked competitions no
    // longer count.
    if (!visibleSportIds(filters).count(sportId)) return false;
    if (anyChecked(found->second.competitionFiltersById)) return true;
    const auto favorites = favoriteCompetitionsFilter(filters);
    if (!favorites) return false;
    for (const auto& [id, competition] : favorites->competitionFiltersById) {
        // A competition of this sport checked among the favourites counts too, as does any of its
        // competitions there when the favourites are checked as a whole.
        if (competition.sportId == sportId && (competition.isChecked || favorites->isAllCompetitionChecked)) return true;
    }
    return false;
}

// Makes each sport check agree with its competitions: a checked sport with nothing selected is
// unchecked, and an unchecked one with a selection is checked. The tests read the input while the
// changes go to the copy, so the result does not depend on the order of the sports.
std::optional<SportsCompetitionsFilters> normalizeSportChecks(const std::optional<SportsCompetitionsFilters>& filters) {
    if (!filters) return std::nullopt;
    SportsCompetitionsFilters normalized = *filters;
    for (const auto& [id, entry] : *filters) {
        if (id == kFavorites) continue;
        const bool selected = entry.isAllCompetitionChecked || hasSelectedCompetition(id, *filters);
        auto& target = normalized[id];
        if (entry.isSportFilterChecked && !selected) {
            target.isSportFilterChecked = false;
            target.isAllCompetitionChecked = false;
        } else if (!entry.isSportFilterChecked && selected) {
            target.isSportFilterChecked = true;
        }
    }
    return normalized;
}

// A checked sport with all its competitions goes in as one sport id; otherwise its checked
// competitions go in one by one. With sport 1 checked whole and sport 2 checked with only
// competition 20, sportIds is {1} and competitionIds is {20}.
OpenBetsEventQuery makeEventQuery(const SportsCompetitionsFilters& filters) {
    OpenBetsEventQuery query;
    for (const auto& [id, entry] : filters) {
        if (id == kFavorites) {
            // The favourites are not a sport to query by, so even when checked as a whole they are
            // spelled out as competitions, limited to the visible sports.
            for (const auto& [competitionId, competition] : visibleCompetitionFilters(entry.competitionFiltersById, filters)) {
                if (entry.isAllCompetitionChecked || competition.isChecked) query.competitionIds.push_back(competitionId);
            }
        } else if (entry.isSportFilterChecked) {
            if (entry.isAllCompetitionChecked) {
                query.sportIds.push_back(id);
            } else {
                for (const auto& competition : checkedCompetitionFilters(entry.competitionFiltersById)) {
                    query.competitionIds.push_back(competition.competitionId);
                }
            }
        }
    }
    return query;
}

// The set counts a competition once even if it is selected both among the favourites and in its
// sport: 10 competitions of a whole visible sport plus 2 of the same as favourites give 10.
std::int64_t selectedCompetitionsCount(const SportsCompetitionsFilters& filters) {
    CompetitionIdSet ids;
    for (const auto& [id, entry] : filters) {
        if (entry.isAllCompetitionChecked) {
            for (const auto& [competitionId, c] : visibleCompetitionFilters(entry.competitionFiltersById, filters)) {
                ids.insert(competitionId);
            }
        } else {
            for (const auto& competition : checkedCompetitionFilters(entry.competitionFiltersById)) {
                ids.insert(competition.competitionId);
            }
        }
    }
    return static_cast<std::int64_t>(ids.size());
}

// Toggles a sport. Checking it selects all its competitions; unchecking it clears the entry and
// also its competitions among the favourites, as normalizeSportChecks() could otherwise check the
// sport again from them. An unknown id changes nothing.
SportsCompetitionsFilters selectSportFilter(std::int64_t sportId, const SportsCompetitionsFilters& filters) {
    const auto found = filters.find(sportId);
    if (found == filters.end()) return filters;
    SportsCompetitionsFilters changed = filters;
    auto entry = found->second;
    if (entry.isSportFilterChecked) {
        entry = entry.cleared();
        const auto favorites = changed.find(kFavorites);
        if (favorites != changed.end()) favorites->second = favorites->second.uncheckFavoriteCompetitions(sportId);
    } else {
        entry.isSportFilterChecked = true;
        entry.isAllCompetitionChecked = true;
    }
    changed[sportId] = std::move(entry);
    return changed;
}

SportsCompetitionsFilters selectAllSports(const SportsCompetitionsFilters& filters) {
    SportsCompetitionsFilters changed = filters;
    for (auto& [id, entry] : changed) {
        if (entry.isSportFilterChecked || id == kFavorites) entry = entry.cleared();
    }
    return changed;
}

// Overwrites the flags and competition checks of all entries, so callers must pass the complete
// selection and not just the change. An entry named in allCompetitionsIds gets the flag and has
// its single checks wiped, so the two exclude each other. An id held by both a sport and the
// favourites is set in both, unless one of them is taken whole.
SportsCompetitionsFilters applySelection(const SportsCompetitionsFilters& filters,
                                         const std::set<std::int64_t>& allCompetitionsIds,
                                         const CompetitionIdSet& competitionIds) {
    SportsCompetitionsFilters changed = filters;
    for (auto& [id, entry] : changed) {
        const bool all = allCompetitionsIds.count(id) > 0;
        entry.isAllCompetitionChecked = all;
        for (auto& [competitionId, competition] : entry.competitionFiltersById) {
            competition.isChecked = !all && competitionIds.count(competitionId) > 0;
        }
    }
    return changed;
}

std::optional<SportCompetitionFilter> favoriteCompetitionsFilter(const SportsCompetitionsFilters& filters) {
    const auto found = filters.find(kFavorites);
    if (found == filters.end()) return std::nullopt;
    return found->second;
}

std::vector<SportCompetitionFilter> sportsWithAllCompetitionsChecked(const SportsCompetitionsFilters& filters) {
    std::vector<SportCompetitionFilter> entries;
    for (const auto& [id, entry] : filters) {
        if (entry.isAllCompetitionChecked) entries.push_back(entry);
    }
    return entries;
}

std::vector<CompetitionFilter> checkedCompetitionFilters(const CompetitionFilters& competitions) {
    std::vector<CompetitionFilter> checked;
    for (const auto& [id, competition] : competitions) {
        if (competition.isChecked) checked.push_back(competition);
    }
    return checked;
}

CompetitionIdSet checkedCompetitionIds(const SportsCompetitionsFilters& filters) {
    CompetitionIdSet ids;
    for (const auto& [id, entry] : filters) {
        for (const auto& competition : checkedCompetitionFilters(entry.competitionFiltersById)) {
            ids.insert(competition.competitionId);
        }
    }
    return ids;
}

// Turning the flag on wipes the entry's single checks. Turning it off leaves checked only those
// also checked elsewhere, such as among the favourites.
SportsCompetitionsFilters toggleAllCompetitions(const SportsCompetitionsFilters& filters, std::int64_t sportId) {
    const auto found = filters.find(sportId);
    if (found == filters.end()) return filters;
    auto sports = allCompetitionsSportIds(filters);
    if (found->second.isAllCompetitionChecked) {
        sports.erase(sportId);
    } else {
        sports.insert(sportId);
    }
    return applySelection(filters, sports, checkedCompetitionIds(filters));
}

SportsCompetitionsFilters selectCompetition(const SportsCompetitionsFilters& filters, const CompetitionId& competitionId,
                                            std::int64_t sectionSportId) {
    auto sports = allCompetitionsSportIds(filters);
    auto competitions = checkedCompetitionIds(filters);
    competitions.insert(competitionId);
    // Without this, applySelection() would keep the section whole and uncheck the competition just
    // picked in it. Picking one in a whole section thus narrows it to that one plus any checked
    // elsewhere.
    sports.erase(sectionSportId);
    return applySelection(filters, sports, competitions);
}

// Unchecks the id in every entry that holds it; entries taken whole stay whole.
SportsCompetitionsFilters deselectCompetition(const SportsCompetitionsFilters& filters,
                                              const CompetitionId& competitionId) {
    auto competitions = checkedCompetitionIds(filters);
    competitions.erase(competitionId);
    return applySelection(filters, allCompetitionsSportIds(filters), competitions);
}

// With no sport checked, nothing stays selected; otherwise each checked sport and the favourites
// are set to all competitions.
SportsCompetitionsFilters resetFilters(const SportsCompetitionsFilters& filters) {
    std::set<std::int64_t> sports;
    if (!isNoSportChecked(filters)) {
        for (const auto& [id, entry] : visibleSportFilters(filters, false)) sports.insert(id);
    }
    return applySelection(filters, sports, {});
}

// A whole sport counts as one choice and a partly checked one by its checked competitions, so two
// competitions or two whole sports give true. Entries whose sport is unchecked add nothing.
bool isMultipleSelection(const SportsCompetitionsFilters& filters) {
    std::int64_t count = 0;
    for (const auto& [id, entry] : filters) {
        if (!entry.isSportFilterChecked) continue;
        if (entry.isAllCompetitionChecked) {
            ++count;
        } else {
            for (const auto& [competitionId, competition] : entry.competitionFiltersById) count += competition.isChecked;
        }
        if (count > 1) return true;
    }
    return false;
}

}  // namespace quorva
