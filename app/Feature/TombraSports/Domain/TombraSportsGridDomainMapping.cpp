/*
 * Builds the domain grid from the stored one field by field, leaving the type, the status and each
 * match to their own mappings. Matches keep their source order.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"

#include "app/Feature/TombraSports/Domain/TombraSportsEventDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridStatusDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTypeDomainMapping.h"

namespace quorva {

TombraSportsGridDomainModel TombraSportsGridDomainMapping::map(const TombraSportsGridDataModel& sourceObject) {
    TombraSportsGridDomainModel grid;
    grid.id = sourceObject.id;
    grid.type = TombraSportsTypeDomainMapping::map(sourceObject.type);
    grid.pariTypeId = sourceObject.pariTypeId;
    grid.gridNumber = sourceObject.gridNumber;
    grid.validityDate = sourceObject.validityDate;
    grid.pactole = sourceObject.pactole;
    grid.sortOrder = sourceObject.sortOrder;
    // Takes the whole source because the status is drawn from two of its fields.
    grid.status = TombraSportsGridStatusDomainMapping::map(sourceObject);
    grid.numtirInterne = sourceObject.numtirInterne;
    grid.gameId = sourceObject.gameId;
    grid.poolId = sourceObject.poolId;
    if (sourceObject.events) {
        // Creates an empty list before filling it, so a source with an empty list stays distinct
        // from one with none. Without this step the optional would hold nothing to push into.
        grid.events.emplace();
        grid.events->reserve(sourceObject.events->size());
        for (const auto& event : *sourceObject.events) grid.events->push_back(TombraSportsEventDomainMapping::map(event));
    }
    grid.paymentTs = sourceObject.paymentTs;
    grid.gagnantes = sourceObject.gagnantes;
    grid.rapports = sourceObject.rapports;
    grid.pronostics = sourceObject.pronostics;
    grid.completed = sourceObject.completed;
    return grid;
}

}  // namespace quorva
