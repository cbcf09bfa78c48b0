#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridStatusDomainModel.h"

namespace quorva {

// Offer `statusId` 1 open, 3 pending; 7 (either field) canceled; results `statusRef` 1
// resulted; anything else open, with a warning.
class TombraSportsGridStatusDomainMapping {
public:
    static TombraSportsGridStatusDomainModel map(const TombraSportsGridDataModel& sourceObject);
};

}  // namespace quorva
