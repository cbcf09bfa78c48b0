#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridUIModel.h"

namespace quorva {

// One finished grid for the resulted-grid screen.
class TombraSportsResultedGridUIMapping {
public:
    static TombraSportsResultedGridUIModel map(const TombraSportsGridDomainModel& grid);
};

}  // namespace quorva
