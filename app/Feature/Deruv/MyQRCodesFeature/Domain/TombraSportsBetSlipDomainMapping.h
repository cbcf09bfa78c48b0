#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"

#include <memory>

namespace quorva {

// A stored pool-game slip joined with the grid of its draw. The caller finds the grid.
class TombraSportsBetSlipDomainMapping {
public:
    // Marks the grid's cancelled matches in the stored slip's lines first (the slip passed in
    // is updated; nothing is written to the store).
    static std::shared_ptr<TombraSportsBetSlipDomainModel> map(TombraSportsBetSlipDataModel& sourceObject,
                                                               const TombraSportsGridDataModel& grid);
    // Every line gets a cancelled entry for every match the grid reports cancelled, whether
    // it was picked or not. A grid read without its matches changes nothing.
    static TombraSportsBetSlipDataModel& applyCanceledEvents(const TombraSportsGridDomainModel& grid,
                                                             TombraSportsBetSlipDataModel& slip);
};

}  // namespace quorva
