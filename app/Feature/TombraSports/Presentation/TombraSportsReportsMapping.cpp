/*
 * Turns ranks into display rows of rank text, winner count, formatted amount and bar opacity. The
 * grid overload checks its parallel lists, converts payouts to euros and hands each rank to row,
 * which does all the formatting.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsMapping.h"

#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

namespace {

// The indicator fades over the first four ranks; later ones are opaque again.
float indicatorOpacity(std::size_t position) {
    // Positions start at 0: position 1 gives 0.8, while position 4 lies past the array and gives
    // 1.0.
    static constexpr float kOpacities[] = {1.0F, 0.8F, 0.6F, 0.5F};
    return position < std::size(kOpacities) ? kOpacities[position] : 1.0F;
}

}  // namespace

TombraSportsReportUIModel TombraSportsReportsMapping::row(std::size_t position, std::int64_t correctPicks,
                                                          std::int64_t eventsCount, std::int64_t winners,
                                                          std::optional<double> amount) {
    std::optional<std::string> amountText;
    // The comparison is strict: a payout of 1 cent becomes 0.01 and gets the placeholder, like
    // zero or no amount, while 2 cents are shown.
    if (amount && *amount > 0.01) amountText = ZNTDesignSystem::CurrencyFormatter::string(*amount, 2);
    return {R::string::tombraSports::tombrasportsReportEstimatorReportsReportValue(correctPicks, eventsCount),
            std::to_string(winners), amountText.value_or(std::string(ZNTWidgetCommon::AppConstants::emptyValuePlaceholder)),
            indicatorOpacity(position)};
}

std::vector<TombraSportsReportUIModel> TombraSportsReportsMapping::reports(const TombraSportsGridDomainModel& grid) {
    if (!grid.gagnantes || !grid.rapports || !grid.pronostics) return {};
    const auto count = grid.gagnantes->size();
    // The loop reads all three lists with one index, so equal lengths keep every access in range.
    if (grid.rapports->size() != count || grid.pronostics->size() != count) return {};
    // A grid without events still gives its rows, with 0 as the count in the rank text.
    const auto events = static_cast<std::int64_t>(grid.events ? grid.events->size() : 0);
    std::vector<TombraSportsReportUIModel> rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Payouts are in cents.
        rows.push_back(row(i, (*grid.pronostics)[i], events, (*grid.gagnantes)[i], (*grid.rapports)[i] / 100.0));
    }
    return rows;
}

}  // namespace quorva
