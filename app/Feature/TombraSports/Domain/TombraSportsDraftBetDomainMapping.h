/*
 * Declares the stateless step that turns one stored line and its grid into a domain line carrying
 * its computed summary.
 */
#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetDomainModel.h"

namespace quorva {

class TombraSportsDraftBetDomainMapping {
public:
    static TombraSportsDraftBetDomainModel map(const TombraSportsBetDataModel& sourceObject,
                                               const TombraSportsGridDataModel& grid);
};

}  // namespace quorva
