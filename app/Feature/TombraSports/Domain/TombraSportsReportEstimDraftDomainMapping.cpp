/*
 * Joins a grid, mapped to its domain form, with the estimator's picks and decides whether they are
 * complete.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimDraftDomainMapping.h"

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"

#include <algorithm>

namespace quorva {

TombraSportsReportEstimDraftDomainModel TombraSportsReportEstimDraftDomainMapping::map(
    const TombraSportsGridDataModel& grid, const std::map<std::int64_t, TombraSportsEventBet>& events) {
    TombraSportsReportEstimDraftDomainModel draft;
    draft.grid = TombraSportsGridDomainMapping::map(grid);
    draft.events = events;
    if (draft.grid.events) {
        const auto playable = std::count_if(draft.grid.events->begin(), draft.grid.events->end(), [](const auto& event) {
            return event.status != TombraSportsEventStatusDomainModel::canceled;
        });
        // Counts are compared: 14 matches with 2 cancelled need exactly 12 picks. A grid without a
        // match list skips this and stays invalid.
        draft.isValid = static_cast<std::size_t>(playable) == events.size();
    }
    return draft;
}

}  // namespace quorva
