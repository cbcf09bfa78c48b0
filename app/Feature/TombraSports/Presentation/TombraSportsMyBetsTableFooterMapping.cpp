/*
 * Derives the footer of a grid from its reports, its status and its payment time.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsMapping.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

TombraSportsMyBetsTableFooterUIModel TombraSportsMyBetsTableFooterMapping::map(const TombraSportsGridDomainModel& grid) {
    TombraSportsMyBetsTableFooterUIModel footer;
    footer.reports = TombraSportsReportsMapping::reports(grid);
    // The two flags are never both true. A grid without reports that is not yet resulted has both
    // false.
    footer.showNoResults = footer.reports.empty() && grid.status == TombraSportsGridStatusDomainModel::resulted;
    footer.showMoreInfos = !footer.reports.empty();
    // Without a payment time limitDate stays unset, and the footer view then hides that line.
    if (grid.paymentTs) {
        footer.limitDate =
            R::string::tombraSports::tombrasportsMybetsFooterLimitdate(TombraSportsPlayGridUIModel::dateText(*grid.paymentTs));
    }
    return footer;
}

}  // namespace quorva
