#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

std::vector<TombraSportsReportUIModel> TombraSportsMyBetsTableFooterMapping::reports(const TombraSportsGridDomainModel& grid) {
    if (!grid.gagnantes || !grid.rapports || !grid.pronostics) return {};
    const auto count = grid.gagnantes->size();
    if (grid.rapports->size() != count || grid.pronostics->size() != count) return {};
    static constexpr float kOpacities[] = {1.0F, 0.8F, 0.6F, 0.5F};
    const std::int64_t events =
        grid.type.eventsCount > 0 ? grid.type.eventsCount : static_cast<std::int64_t>(grid.events ? grid.events->size() : 0);
    std::vector<TombraSportsReportUIModel> rows;
    for (std::size_t i = 0; i < count; ++i) {
        // Payouts are in cents; a rank paying a cent or less shows no amount.
        const double amount = (*grid.rapports)[i] / 100.0;
        rows.push_back({R::string::tombraSports::tombrasportsReportEstimatorReportsReportValue((*grid.pronostics)[i], events),
                        std::to_string((*grid.gagnantes)[i]),
                        (amount > 0.01 ? ZNTDesignSystem::CurrencyFormatter::string(amount, 2) : std::nullopt)
                            .value_or(std::string(ZNTWidgetCommon::AppConstants::emptyValuePlaceholder)),
                        i < 4 ? kOpacities[i] : 1.0F});
    }
    return rows;
}

TombraSportsMyBetsTableFooterUIModel TombraSportsMyBetsTableFooterMapping::map(const TombraSportsGridDomainModel& grid) {
    TombraSportsMyBetsTableFooterUIModel footer;
    footer.reports = reports(grid);
    footer.showNoResults = footer.reports.empty() && grid.status == TombraSportsGridStatusDomainModel::resulted;
    footer.showMoreInfos = !footer.reports.empty();
    if (grid.paymentTs) {
        footer.limitDate =
            R::string::tombraSports::tombrasportsMybetsFooterLimitdate(TombraSportsPlayGridUIModel::dateText(*grid.paymentTs));
    }
    return footer;
}

}  // namespace quorva
