/*
 * Builds one display row from one resulted grid, with its texts already formatted. The rank line
 * comes from the first entries of the winners and payouts lists, and a default text replaces it
 * when either list is absent or empty. The date keeps day and month only, and nothing here holds
 * state between calls.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsUIMapping.h"

#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DateFormatter.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

TombraSportsGridsListUIModel TombraSportsResultsUIMapping::map(const TombraSportsGridDomainModel& grid) {
    namespace strings = R::string::tombraSports;
    TombraSportsGridsListUIModel row;
    row.id = grid.id;
    row.numTirInterne = grid.numtirInterne;
    row.picto = "tombra_" + std::to_string(grid.type.id);
    row.rank = rankText(grid).value_or(strings::tombrasportsResultsRankDefault());
    row.details = strings::tombrasportsResultsDetails(grid.gridNumber, dayMonth(grid.validityDate));
    row.jackpot = grid.pactole;
    // The page ignores taps on rows with this flag.
    row.isCanceled = grid.status == TombraSportsGridStatusDomainModel::canceled;
    row.pictoAccessibilityLabel = grid.type.label;
    row.pictoAccessibilityIdSuffix = grid.type.deeplink;
    return row;
}

std::optional<std::string> TombraSportsResultsUIMapping::rankText(const TombraSportsGridDomainModel& grid) {
    namespace strings = R::string::tombraSports;
    if (!grid.rapports || grid.rapports->empty() || !grid.gagnantes || grid.gagnantes->empty()) return std::nullopt;
    // Payouts are in hundredths: 12345 becomes 123.45. A value of 1 gives 0.01, which is not above
    // the limit, so the placeholder shows; 2 gives 0.02 and is formatted. A failed format falls
    // back to the placeholder too.
    const double amount = static_cast<double>(grid.rapports->front()) / 100.0;
    const std::string placeholder(ZNTWidgetCommon::AppConstants::emptyValuePlaceholder);
    const std::string amountText =
        amount > 0.01 ? ZNTDesignSystem::CurrencyFormatter::string(amount, 2).value_or(placeholder) : placeholder;
    return strings::tombrasportsResultsRankDetails(strings::tombrasportsResultsRankWinner(grid.gagnantes->front()),
                                                   amountText);
}

std::string TombraSportsResultsUIMapping::dayMonth(platform::Date date) {
    const auto& formatter = ZNTDesignSystem::DateFormatter::dayMonth();
    return formatter.string(date);
}

}  // namespace quorva
