/*
 * Runs one SQL query on the offer database and turns each row into a widget model. Failures are
 * handed back to the caller, and a database access failure is also logged.
 */
#include "app/Feature/StatsWidget/Data/StatsWidgetDataSource.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

platform::Result<std::vector<WidgetDataModel>, DBError> StatsWidgetDataSource::availableWidgets(
    std::int64_t eventId) {
    DLOG_INFO("Start request for availableWidgets");
    // The LEFT JOINs keep the event's row even when its competition, sport or widgets have no
    // match, while an event id that is not in offer_1n2 gives no rows at all. The id is bound to
    // the placeholder rather than put into the text, so this string can be static and built once.
    static const std::string kSql =
        "SELECT widgets.widget_id, widgets.widget_key, offer_1n2.stat_id, offer_1n2.match, comp.comp, sports.sport "
        "FROM offer_1n2 LEFT JOIN comp ON offer_1n2.comp_ref = comp.comp_id LEFT JOIN sports ON comp.sport_ref = "
        "sports.sport_id LEFT JOIN sport_widgets ON sports.sport_id = sport_widgets.sport_ref LEFT JOIN widgets ON "
        "sport_widgets.widget_ref = widgets.widget_id WHERE offer_1n2.event_id = ?\n ORDER BY sport_widgets.sort_order";
    auto result = SqliteDbManager::queryRows(
        m_manager.offerDatabase(), SqliteDbManager::kOfferName, kSql, {eventId}, [](const SqliteRow& row) {
            return WidgetDataModel{row.integer("widget_id"), row.text("widget_key"), row.integer("stat_id"),
                                   row.text("match"), row.text("comp"), row.text("sport")};
        });
    if (result.isFailure() && result.error().kind == DBError::Kind::access) {
        DLOG_WARNING("Unable to access data base to retrieve widgets");
    }
    return result;
}

}  // namespace quorva
