/*
 * Maps one played line to its shown form, copying its picks and adding a summary counted from
 * them.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipBetDomainMapping.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipBetSummaryDomainMapping.h"

namespace quorva {

// The braces fill the model by position, so these values must keep the order in which it declares
// its fields.
TombraSportsBetSlipBetDomainModel TombraSportsBetSlipBetDomainMapping::map(const TombraSportsBetDataModel& sourceObject) {
    return TombraSportsBetSlipBetDomainModel{sourceObject.id, sourceObject.creationDate, sourceObject.quickPickMode,
                                             sourceObject.events,
                                             TombraSportsBetSlipBetSummaryDomainMapping::map(sourceObject)};
}

}  // namespace quorva
