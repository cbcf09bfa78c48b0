/*
 * Declares the conversion of a stored match outcome into the domain outcome, as one stateless
 * static function.
 */
#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsOutcomeDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsOutcomeDomainModel.h"

namespace quorva {

class TombraSportsOutcomeDomainMapping {
public:
    static TombraSportsOutcomeDomainModel map(const TombraSportsOutcomeDataModel& sourceObject);
};

}  // namespace quorva
