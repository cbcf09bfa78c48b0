#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsEventDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsEventDomainModel.h"

namespace quorva {

// Every field copied, `statusId` replaced by the event status, each outcome mapped.
class TombraSportsEventDomainMapping {
public:
    static TombraSportsEventDomainModel map(const TombraSportsEventDataModel& sourceObject);
};

}  // namespace quorva
