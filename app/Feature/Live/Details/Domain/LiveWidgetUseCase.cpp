/*
 * Turns a sport's widget rows into statistics pages for the bet's match.
 */
#include "app/Feature/Live/Details/Domain/LiveWidgetUseCase.h"

#include "app/Feature/StatsWidget/Domain/WidgetParamsMapping.h"

namespace quorva {

std::vector<WidgetParams> LiveWidgetUseCase::availableWidgets(const OddsBettingValidatedBetDomainModel& bet) {
    if (!bet.sportId || !bet.compName || !bet.statId) return {};
    const auto rows = m_liveWidgetRepository->availableWidgets(*bet.sportId);
    // A failed query looks the same to the caller as a sport without pages.
    if (!rows) return {};
    std::vector<WidgetParams> widgets;
    for (const auto& row : rows.value()) {
        const auto baseUrl = m_configurationUseCase->statsWidgetUrl().absoluteString();
        // Rows the mapping gives no parameters for are left out, so the list can be shorter than
        // the rows; the query's order is kept.
        if (auto params = WidgetParamsMapping::params(row.widgetId, row.widgetKey, *bet.statId,
                                                      {bet.eventName, *bet.compName, row.sportName}, baseUrl)) {
            widgets.push_back(std::move(*params));
        }
    }
    return widgets;
}

}  // namespace quorva
