/*
 * Fetches an event's widget rows and maps each to page parameters, keeping the order of the rows.
 */
#include "app/Feature/StatsWidget/Domain/StatsWidgetUseCase.h"

#include "app/Feature/StatsWidget/Domain/WidgetParamsMapping.h"

namespace quorva {

std::vector<WidgetParams> StatsWidgetUseCase::availableWidgets(std::int64_t eventId) {
    const auto rows = m_statsWidgetRepository->availableWidgets(eventId);
    // A failed read looks the same to the caller as an event without pages.
    if (!rows) return {};
    std::vector<WidgetParams> widgets;
    for (const auto& row : rows.value()) {
        // Read per row: the loader address may change between two pages.
        const auto baseUrl = m_configurationUseCase->statsWidgetUrl().absoluteString();
        // Rows with an unknown widget id are left out, so the single row with widget 0 of a sport
        // without widgets gives an empty list.
        if (auto params = WidgetParamsMapping::params(row.widgetId, row.widgetKey, row.statId,
                                                      {row.eventName, row.competitionName, row.sportName}, baseUrl)) {
            widgets.push_back(std::move(*params));
        }
    }
    return widgets;
}

}  // namespace quorva
