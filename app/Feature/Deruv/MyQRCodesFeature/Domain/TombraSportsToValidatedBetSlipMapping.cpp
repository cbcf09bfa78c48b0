/*
 * Copies a slip field by field into the validated form, taking the validation date from the caller
 * and leaving the fields not named here at their defaults.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsToValidatedBetSlipMapping.h"

namespace quorva {

TombraSportsValidatedBetSlipDomainModel TombraSportsToValidatedBetSlipMapping::map(
    const TombraSportsBetSlipDomainModel& slip, platform::Date validationDate) {
    TombraSportsValidatedBetSlipDomainModel validated;
    validated.id = slip.id();
    validated.validationDate = validationDate;
    // A slip without a cart id gets an empty string, so the two cases can't be told apart
    // afterwards.
    validated.serviceCartUId = slip.serviceCartUId().value_or("");
    validated.isServiceCartValidated = false;
    validated.finTs = slip.validityDate();
    validated.numtirInterne = slip.numtirInterne;
    validated.tombraBets = slip.bets;
    validated.summary = slip.summary;
    validated.grid = slip.grid;
    return validated;
}

}  // namespace quorva
