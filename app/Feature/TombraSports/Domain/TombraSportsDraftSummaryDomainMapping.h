#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftSummaryDomainModel.h"

#include <vector>

namespace quorva {

class TombraSportsDraftSummaryDomainMapping {
public:
    // Lines not started are ignored, so an empty extra line does not spoil a valid draft.
    static TombraSportsDraftSummaryDomainModel map(const std::vector<TombraSportsDraftBetDomainModel>& bets);
};

}  // namespace quorva
