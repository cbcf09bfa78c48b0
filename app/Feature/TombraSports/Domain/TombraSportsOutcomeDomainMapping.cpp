/*
 * Copies three outcome fields unchanged; the positional initialisation depends on the model's
 * field order.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsOutcomeDomainMapping.h"

namespace quorva {

TombraSportsOutcomeDomainModel TombraSportsOutcomeDomainMapping::map(const TombraSportsOutcomeDataModel& sourceObject) {
    return TombraSportsOutcomeDomainModel{sourceObject.position, sourceObject.label, sourceObject.percent};
}

}  // namespace quorva
