#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"

namespace quorva {

// Every field copied; the offer's `statusId` and the results' `statusRef` become the status.
class TombraSportsGridDomainMapping {
public:
    static TombraSportsGridDomainModel map(const TombraSportsGridDataModel& sourceObject);
};

}  // namespace quorva
