/*
 * Builds the parameters of one statistics page from a database row, the address and the labels.
 * The widget id decides whether there is a page at all.
 */
#include "app/Feature/StatsWidget/Domain/WidgetParamsMapping.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

std::optional<WidgetParams> WidgetParamsMapping::params(std::int64_t widgetId, const std::string& widgetKey,
                                                        std::int64_t statId, Labels labels,
                                                        const std::string& baseUrl) {
    const auto type = widgetTypeFromRawValue(widgetId);
    if (!type) {
        DLOG_WARNING("Unable to find widget type id : " + std::to_string(widgetId) + ", key : " + widgetKey);
        return std::nullopt;
    }
    // The tab name comes from the type, not from the widget key: ids 1 and 5 both give "stats".
    // The pool-game type stays empty, so these pages are tracked as match pages.
    return WidgetParams{*type, baseUrl, widgetKey, std::to_string(statId),
                        WidgetTrackingInfo{attributes(*type).trackingTabName, std::move(labels.event),
                                           std::move(labels.competition), std::move(labels.sport), std::nullopt}};
}

}  // namespace quorva
