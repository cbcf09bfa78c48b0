/*
 * Flattens a domain grid into the row model of the grid lists, with its texts already formatted.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridUIMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

TombraSportsGridsListUIModel TombraSportsGridUIMapping::row(const TombraSportsGridDomainModel& grid) {
    TombraSportsGridsListUIModel row;
    row.id = grid.id;
    row.numTirInterne = grid.numtirInterne;
    // The picture is named after the type's id: type 7 gives "tombra_7".
    row.picto = "tombra_" + std::to_string(grid.type.id);
    row.details = R::string::tombraSports::tombrasportsFulldetailsLabel(grid.gridNumber,
                                                                        TombraSportsPlayGridUIModel::dateText(grid.validityDate));
    row.jackpot = grid.pactole;
    row.isCanceled = grid.status == TombraSportsGridStatusDomainModel::canceled;
    row.pictoAccessibilityLabel = grid.type.label;
    row.pictoAccessibilityIdSuffix = grid.type.deeplink;
    // rank is left unset, so a TombraSportsGridsListRow made from this model has no rank line.
    return row;
}

}  // namespace quorva
