#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsTypeDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTypeDomainModel.h"

namespace quorva {

// Stateless conversion of a grid type from data row to domain model, called without an instance.
class TombraSportsTypeDomainMapping {
public:
    static TombraSportsTypeDomainModel map(const TombraSportsTypeDataModel& sourceObject);
};

}  // namespace quorva
