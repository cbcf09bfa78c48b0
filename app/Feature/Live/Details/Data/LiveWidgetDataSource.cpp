/*
 * Lists a sport's live widgets from the offer database, one model per joined row, and hands
 * failures back to the caller.
 */
#include "app/Feature/Live/Details/Data/LiveWidgetDataSource.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

platform::Result<std::vector<LiveWidgetDataModel>, DBError> LiveWidgetDataSource::availableWidgets(
    std::int64_t sportId) {
    DLOG_INFO("Start request for availableWidgets");
    // The left joins keep the sport's row when no widget is linked, with NULL widget columns; an
    // unknown sport id gives no row.
    static const std::string kSql =
        "SELECT widgets.widget_id, widgets.widget_key, sports.sport FROM sports LEFT JOIN sport_widgets ON "
        "sports.sport_id = sport_widgets.sport_ref LEFT JOIN widgets ON sport_widgets.widget_ref = widgets.widget_id "
        "WHERE sports.sport_id = ? ORDER BY sport_widgets.sort_order";
    auto result = SqliteDbManager::queryRows(
        m_manager.offerDatabase(), SqliteDbManager::kOfferName, kSql, {sportId}, [](const SqliteRow& row) {
            return LiveWidgetDataModel{row.integer("widget_id"), row.text("widget_key"), row.text("sport")};
        });
    // Only an access failure is logged here; the result is returned unchanged either way.
    if (result.isFailure() && result.error().kind == DBError::Kind::access) {
        DLOG_WARNING("Unable to access data base to retrieve widgets");
    }
    return result;
}

}  // namespace quorva
