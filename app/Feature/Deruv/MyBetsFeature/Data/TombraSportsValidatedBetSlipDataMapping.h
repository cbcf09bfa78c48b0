#pragma once

#include "app/Data/Source/Store/TombraSportsValidatedBetSlipRealmModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/TombraSportsValidatedBetSlipDataModel.h"

namespace quorva {

// Lines go through TombraSportsDraftBetDataMapping both ways, in order.
class TombraSportsValidatedBetSlipDataMapping {
public:
    static TombraSportsValidatedBetSlipDataModel mapToDataModel(const TombraSportsValidatedBetSlipRealmModel& realmModel);
    // A new stored slip with its lines, not yet in the store.
    static TombraSportsValidatedBetSlipRealmModel mapToRealmModel(const TombraSportsValidatedBetSlipDataModel& slip);
};

}  // namespace quorva
