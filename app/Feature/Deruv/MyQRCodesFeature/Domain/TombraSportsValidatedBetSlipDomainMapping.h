#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Data/TombraSportsValidatedBetSlipDataModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/TombraSportsValidatedBetSlipDomainModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"

namespace quorva {

// Between a validated pool-game slip as my bets show it and as it is stored (without its grid).
class TombraSportsValidatedBetSlipDomainMapping {
public:
    // The lines keep their picks; their summaries and the grid are not stored.
    static TombraSportsValidatedBetSlipDataModel mapToData(const TombraSportsValidatedBetSlipDomainModel& slip);
    // Lines with their summaries recomputed from their picks, joined with the draw's grid; a
    // slip read back has no end date.
    static TombraSportsValidatedBetSlipDomainModel map(const TombraSportsValidatedBetSlipDataModel& dataModel,
                                                       const TombraSportsGridDataModel& grid);
};

}  // namespace quorva
