#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"

namespace quorva {

// The counts and stake of one played line; cancelled matches count for nothing.
class TombraSportsBetSlipBetSummaryDomainMapping {
public:
    static TombraSportsBetSlipBetSummaryDomainModel map(const TombraSportsBetDataModel& sourceObject);
};

}  // namespace quorva
