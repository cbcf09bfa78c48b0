/*
 * Assembles the resulted-grid screen's model from one domain grid. The match rows, the rank text
 * and the footer each come from a mapping of their own, and only the validity sentence is put
 * together here, around a formatted date. The function keeps no state between calls.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridUIMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsUIMapping.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

TombraSportsResultedGridUIModel TombraSportsResultedGridUIMapping::map(const TombraSportsGridDomainModel& grid) {
    namespace strings = R::string::tombraSports;
    TombraSportsResultedGridUIModel model;
    // Finished matches show their results, never a day or a live score: no clock is needed.
    model.rows = TombraSportsGridPresentationMapping::mapRows(std::nullopt, grid.events, {},
                                                              TombraSportsGridRowsContext::resultedGrid,
                                                              grid.type.deeplink, std::nullopt, {});
    model.tableHeader.validity = strings::tombrasportsGridValidityEnd(TombraSportsPlayGridUIModel::dateText(grid.validityDate));
    // The rank is optional in the model: without one, the screen hides its label instead of
    // showing an empty line.
    model.tableHeader.rank = TombraSportsResultsUIMapping::rankText(grid);
    // The footer is derived from the whole grid, as it gathers reports, limit date and notices.
    model.tableFooter = TombraSportsMyBetsTableFooterMapping::map(grid);
    return model;
}

}  // namespace quorva
