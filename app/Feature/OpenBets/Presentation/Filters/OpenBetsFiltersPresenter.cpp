/*
 * Builds the sheet's sections from the filter and passes them to the view together with the
 * expanded ids and the filter itself. The filter is not stored here: the screen hands its copy in
 * on every call, and loadFilters hands it back beside the sections made from it, so the two always
 * match. Closing passes the last copy on to the coordinator.
 */
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersPresenter.h"

#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"

#include "widgetshared/AppConstants.h"

#include <algorithm>

namespace quorva {

std::vector<OpenBetsFiltersSection> OpenBetsFiltersPresenter::sections(
    const SportsCompetitionsFilters& filters, const std::optional<std::vector<std::int64_t>>& expanded) {
    std::vector<SportCompetitionFilter> sports;
    for (const auto& [id, entry] : visibleSportFilters(filters, isNoSportChecked(filters))) sports.push_back(entry);
    // The sort order decides the place of a sport, not its id; sports with equal sort orders keep
    // the order in which visibleSportFilters gave them.
    std::stable_sort(sports.begin(), sports.end(), [](const auto& a, const auto& b) { return a.sortOrder < b.sortOrder; });
    std::vector<OpenBetsFiltersSection> sections;
    for (const auto& sport : sports) {
        std::vector<CompetitionFilter> competitions;
        for (const auto& [id, competition] : visibleCompetitionFilters(sport.competitionFiltersById, filters)) {
            competitions.push_back(competition);
        }
        // A sport with no visible competition gets no header, and on a first load its id is also
        // missing from the expanded ids gathered in loadFilters.
        if (competitions.empty()) continue;
        std::stable_sort(competitions.begin(), competitions.end(),
                         [](const auto& a, const auto& b) { return a.sortOrder < b.sortOrder; });
        // No list and an empty list differ: without a list every section is expanded, with an
        // empty one every section is collapsed. Given {0, 100}, sport 600 is collapsed.
        const bool isExpanded =
            !expanded || std::find(expanded->begin(), expanded->end(), sport.sportId) != expanded->end();
        OpenBetsFiltersSection section{{sport.sportId, sport.sportName,
                                        isExpanded ? ExpandState::expanded : ExpandState::collapsed},
                                       {sport.sportId, sport.isAllCompetitionChecked},
                                       {}};
        const bool isFavorites = sport.sportId == ZNTWidgetCommon::AppConstants::allItemsId;
        for (const auto& competition : competitions) {
            // The row carries the competition's own sport id, which among the favourites is not
            // the id of the section it stands in.
            section.competitions.push_back({competition.sportId, competition.competitionId, competition.competitionName,
                                            competition.competitionFlag, competition.isChecked, isFavorites});
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

void OpenBetsFiltersPresenter::loadFilters(const SportsCompetitionsFilters& filters,
                                           const std::optional<std::vector<std::int64_t>>& expandedSportSectionsIds) {
    if (!m_view) return;
    const auto built = sections(filters, expandedSportSectionsIds);
    std::vector<std::int64_t> expanded;
    if (expandedSportSectionsIds) {
        // A given list goes through unchanged, even with ids that have no section now, so a sport
        // that comes back into view is still expanded.
        expanded = *expandedSportSectionsIds;
    } else {
        for (const auto& section : built) expanded.push_back(section.header.sportId);
    }
    m_view->display(built, expanded, filters);
}

void OpenBetsFiltersPresenter::close(const SportsCompetitionsFilters& filters) {
    if (const auto coordinator = m_coordinator.lock()) coordinator->navigate(OpenBetsDestination::BackToOpenBets{filters});
}

}  // namespace quorva
