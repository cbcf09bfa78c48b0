#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridUIMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsUIMapping.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DateFormatter.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

TombraSportsResultedGridUIModel TombraSportsResultedGridUIMapping::map(const TombraSportsGridDomainModel& grid) {
    namespace strings = R::string::tombraSports;
    TombraSportsResultedGridUIModel model;
    // Finished matches show their results, never a day or a live score: no clock is needed.
    model.rows = TombraSportsGridPresentationMapping::mapRows(std::nullopt, grid.events, {},
                                                              TombraSportsGridRowsContext::resultedGrid,
                                                              grid.type.deeplink, std::nullopt, {});
    model.tableHeader.validity = strings::tombrasportsGridValidityEnd(TombraSportsPlayGridUIModel::dateText(grid.validityDate));
    model.tableHeader.rank = TombraSportsResultsUIMapping::rankText(grid);
    auto& footer = model.tableFooter;
    footer.reports = reports(grid);
    footer.showNoResults = footer.reports.empty() && grid.status == TombraSportsGridStatusDomainModel::resulted;
    footer.showMoreInfos = !footer.reports.empty();
    if (grid.paymentTs) {
        static const ZNTDesignSystem::DateFormatter formatter("dd/MM/yyyy", ZNTDesignSystem::DateFormatter::kPosixLocale,
                                                              ZNTDesignSystem::DateFormatter::systemTimeZoneId());
        footer.limitDate = strings::tombrasportsMybetsFooterLimitdate(formatter.string(*grid.paymentTs));
    }
    return model;
}

std::vector<TombraSportsReportUIModel> TombraSportsResultedGridUIMapping::reports(const TombraSportsGridDomainModel& grid) {
    static constexpr float kOpacities[] = {1.0F, 0.8F, 0.6F, 0.5F};
    if (!grid.gagnantes || !grid.rapports || !grid.pronostics) return {};
    const auto& winners = *grid.gagnantes;
    const auto& payouts = *grid.rapports;
    const auto& picks = *grid.pronostics;
    if (winners.size() != payouts.size() || winners.size() != picks.size()) return {};
    const auto eventsCount = static_cast<std::int64_t>(grid.events ? grid.events->size() : 0);
    const std::string placeholder(ZNTWidgetCommon::AppConstants::emptyValuePlaceholder);
    std::vector<TombraSportsReportUIModel> rows;
    for (std::size_t i = 0; i < winners.size(); ++i) {
        const double amount = payouts[i] / 100.0;
        rows.push_back({R::string::tombraSports::tombrasportsReportEstimatorReportsReportValue(picks[i], eventsCount),
                        std::to_string(winners[i]),
                        amount > 0.01 ? ZNTDesignSystem::CurrencyFormatter::string(amount, 2).value_or(placeholder) : placeholder,
                        i < 4 ? kOpacities[i] : 1.0F});
    }
    return rows;
}

}  // namespace quorva
