#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListUIModel.h"

namespace quorva {

// Builds the list rows of grids.
class TombraSportsGridUIMapping {
public:
    // A grid of the open-grids and estimator lists: its type, "Grille <number> – <validity>", its jackpot.
    static TombraSportsGridsListUIModel row(const TombraSportsGridDomainModel& grid);
};

}  // namespace quorva
