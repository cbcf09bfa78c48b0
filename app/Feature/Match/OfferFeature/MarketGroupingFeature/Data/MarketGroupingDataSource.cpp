/*
 * Answers which market groups to show for an event with one SQL query on the offer database, and
 * passes the rows or the error back to the caller.
 */
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingDataSource.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

platform::Result<std::vector<MarketGroupDataModel>, DBError> MarketGroupingDataSource::marketGroups(
    std::int64_t eventId) {
    DLOG_INFO("Start request for group markets");
    // The outer joins go from group to sport to competition to event, which picks the sport's
    // groups and their order. The subquery keeps those with a market type present in the event: if
    // the sport has groups A and B and the event's markets all belong to B, just B is returned.
    // Being an IN test, it doesn't repeat a group that matches several markets.
    static const std::string kSql =
        "SELECT market_groups.market_group_uuid, market_groups.market_group_label, sport_market_groups.sort_order "
        "FROM market_groups LEFT JOIN sport_market_groups ON sport_market_groups.market_group_ref = "
        "market_groups.market_group_uuid LEFT JOIN comp ON comp.sport_ref = sport_market_groups.sport_ref LEFT JOIN "
        "offer_1n2 ON offer_1n2.comp_ref = comp.comp_id WHERE offer_1n2.event_id == ? AND market_group_uuid IN "
        "(SELECT DISTINCT market_group_ref FROM market AS m LEFT JOIN pari_type AS p ON p.pari_type_id = "
        "m.pari_type_ref LEFT JOIN market_group_pari_types AS g ON g.pari_type_ref = p.pari_type_id WHERE "
        "m.event_id = ? AND m.market_id IS NOT NULL) ORDER BY sport_market_groups.sort_order";
    // The event id is bound twice, once for the outer query and once for the subquery.
    auto result = SqliteDbManager::queryRows(
        m_manager.offerDatabase(), SqliteDbManager::kOfferName, kSql, {eventId, eventId}, [](const SqliteRow& row) {
            return MarketGroupDataModel{row.text("market_group_label"), row.text("market_group_uuid")};
        });
    // Other kinds of error are returned without a log line here.
    if (result.isFailure() && result.error().kind == DBError::Kind::access) {
        DLOG_WARNING("Unable to access data base to retrieve groups");
    }
    return result;
}

}  // namespace quorva
