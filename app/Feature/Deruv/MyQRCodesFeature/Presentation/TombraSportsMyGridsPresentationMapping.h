#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

namespace quorva {

// A stored slip as the play grid's model, read-only: no line actions, no draft figures.
class TombraSportsMyGridsPresentationMapping {
public:
    static TombraSportsPlayGridUIModel map(const TombraSportsBetSlipDomainModel& betSlip);
};

}  // namespace quorva
