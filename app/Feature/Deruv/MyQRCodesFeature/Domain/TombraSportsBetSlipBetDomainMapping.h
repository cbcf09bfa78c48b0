#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"

namespace quorva {

// A played line as shown, its picks unchanged, with its summary.
class TombraSportsBetSlipBetDomainMapping {
public:
    static TombraSportsBetSlipBetDomainModel map(const TombraSportsBetDataModel& sourceObject);
};

}  // namespace quorva
