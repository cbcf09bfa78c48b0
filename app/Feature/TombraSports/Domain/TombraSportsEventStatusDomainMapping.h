#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsEventDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsEventStatusDomainModel.h"

namespace quorva {

// `statusId` 5 is canceled whatever the result; otherwise the result decides.
class TombraSportsEventStatusDomainMapping {
public:
    static TombraSportsEventStatusDomainModel map(const TombraSportsEventDataModel& sourceObject);
};

}  // namespace quorva
