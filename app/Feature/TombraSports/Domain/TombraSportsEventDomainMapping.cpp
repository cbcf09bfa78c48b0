/*
 * Turns one stored match into its domain form, leaving the status and each outcome to their own
 * mappings. Outcomes keep their source order.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsEventDomainMapping.h"

#include "app/Feature/TombraSports/Domain/TombraSportsEventStatusDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsOutcomeDomainMapping.h"

namespace quorva {

TombraSportsEventDomainModel TombraSportsEventDomainMapping::map(const TombraSportsEventDataModel& sourceObject) {
    TombraSportsEventDomainModel event;
    event.id = sourceObject.id;
    event.eventId = sourceObject.eventId;
    event.marketId = sourceObject.marketId;
    event.sortOrder = sourceObject.sortOrder;
    event.team1 = sourceObject.team1;
    event.team2 = sourceObject.team2;
    // Takes the whole source because the status depends on both the status id and the result.
    event.status = TombraSportsEventStatusDomainMapping::map(sourceObject);
    event.date = sourceObject.date;
    event.handicap = sourceObject.handicap;
    event.outcomes.reserve(sourceObject.outcomes.size());
    for (const auto& outcome : sourceObject.outcomes) event.outcomes.push_back(TombraSportsOutcomeDomainMapping::map(outcome));
    // Copied as it is, so a match cancelled by its status id may still carry a winning outcome
    // here.
    event.result = sourceObject.result;
    return event;
}

}  // namespace quorva
