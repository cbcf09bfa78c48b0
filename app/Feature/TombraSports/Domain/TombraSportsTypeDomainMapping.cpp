/*
 * Copies a grid type's data row field by field into its domain model, with no conversion or check
 * of the values.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsTypeDomainMapping.h"

namespace quorva {

TombraSportsTypeDomainModel TombraSportsTypeDomainMapping::map(const TombraSportsTypeDataModel& sourceObject) {
    // Fields are matched by position: this order must follow the model's declaration, and swapping
    // two neighbours of one type would still compile.
    return TombraSportsTypeDomainModel{sourceObject.id,          sourceObject.eventsCount, sourceObject.sportId,
                                       sourceObject.productId,   sourceObject.label,       sourceObject.outcomeLabels,
                                       sourceObject.barcodeId,   sourceObject.deeplink,    sourceObject.maxStake,
                                       sourceObject.maxDouble,   sourceObject.maxTriple};
}

}  // namespace quorva
