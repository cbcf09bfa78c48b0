/*
 * Joins a stored line with a summary computed against its grid, so the stake rule runs afresh on
 * each mapping instead of being read from the line.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetDomainMapping.h"

#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetSummaryDomainMapping.h"

namespace quorva {

TombraSportsDraftBetDomainModel TombraSportsDraftBetDomainMapping::map(const TombraSportsBetDataModel& sourceObject,
                                                                       const TombraSportsGridDataModel& grid) {
    // Positional initialisation: the values must follow the model's field order.
    return TombraSportsDraftBetDomainModel{sourceObject.id, sourceObject.creationDate, sourceObject.quickPickMode,
                                           sourceObject.events,
                                           TombraSportsDraftBetSummaryDomainMapping::map(sourceObject, grid)};
}

}  // namespace quorva
