/*
 * Reads the results of validated bets from the results database and groups them for lookup by id.
 * Both reads build an IN query with the ids passed as arguments, collect rows through a callback,
 * and hand back either a map or the database error. Outcomes are grouped by event and then by
 * market, while boosted-odds rows are collected first and then reduced to one result per id by
 * mergeBoostedOddsResults.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/MyBetsResultSqliteDataSource.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

namespace {

std::vector<SqlArgument> arguments(const std::set<std::int64_t>& ids) { return {ids.begin(), ids.end()}; }

}  // namespace

platform::Result<std::map<std::int64_t, EventResultDataModel>, DBError> MyBetsResultSqliteDataSource::getOutcomeResults(
    const std::set<std::int64_t>& marketIds) {
    DLOG_INFO("Start getOutcomeResults(marketIds:)");
    // The left join keeps outcomes whose event has no row in res_offer_1n2; their score then reads
    // as NULL and stays unset.
    const std::string sql =
        "SELECT res_outcome.outcome_id, res_outcome.event_id, res_outcome.market_id, res_outcome.libelle, "
        "res_outcome.position, res_outcome.result, res_offer_1n2.score FROM res_outcome LEFT JOIN res_offer_1n2 ON "
        "res_outcome.event_id = res_offer_1n2.event_id WHERE res_outcome.market_id IN (" +
        SqliteDbManager::placeholders(marketIds.size()) + ") ";
    std::map<std::int64_t, EventResultDataModel> events;
    const auto result = SqliteDbManager::query(
        m_manager.resultDatabase(), SqliteDbManager::kResultsName, sql, arguments(marketIds),
        [&events](const SqliteRow& row) {
            // A NULL result is no result yet, not a lost bet.
            const auto raw = row.optionalInteger("result");
            const auto outcomeResult = raw ? outcomeResultFromRawValue(*raw) : std::nullopt;
            // Leaving before the event entry is created means an event whose outcomes are all
            // without a result is absent from the map, not present with empty lists.
            if (!outcomeResult) return;
            const auto eventId = row.integer("event_id");
            // Rows of one event share an entry: id and score come from the first kept row, later
            // rows add outcomes. Outcomes 1 and 2 of market 10 and outcome 3 of market 11, all on
            // event 5, give one event with two market lists.
            auto [event, isNew] = events.try_emplace(eventId);
            if (isNew) {
                event->second.eventId = eventId;
                event->second.score = row.optionalText("score");
            }
            const auto marketId = row.integer("market_id");
            event->second.outcomeResults[marketId].push_back(
                {row.integer("outcome_id"), marketId, row.text("libelle"), row.integer("position"), *outcomeResult});
        });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(events));
}

platform::Result<std::map<std::int64_t, BoostedOddsResultDataModel>, DBError>
MyBetsResultSqliteDataSource::getBoostedOddsResults(const std::set<std::int64_t>& boostedOddsIds) {
    DLOG_INFO("Start getBoostedOddsResults(boostedOddsIds:)");
    const std::string sql = "SELECT marketbonus_id, status FROM res_offer_bonus WHERE marketbonus_id IN (" +
                            SqliteDbManager::placeholders(boostedOddsIds.size()) + ") ";
    std::vector<BoostedOddsResultDataModel> rows;
    const auto result = SqliteDbManager::query(
        m_manager.resultDatabase(), SqliteDbManager::kResultsName, sql, arguments(boostedOddsIds),
        [&rows](const SqliteRow& row) {
            // As for the outcomes, a NULL status is no result rather than a loss.
            const auto status = row.optionalInteger("status");
            if (!status) return;
            // Only 0 and 1 have a meaning of their own; another non-NULL status, 2 for instance,
            // counts as cancelled.
            const auto result = *status == 0   ? OutcomeResult::lost
                                : *status == 1 ? OutcomeResult::won
                                               : OutcomeResult::canceled;
            rows.push_back({static_cast<std::int32_t>(row.integer("marketbonus_id")), result});
        });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(mergeBoostedOddsResults(rows));
}

std::map<std::int64_t, BoostedOddsResultDataModel> MyBetsResultSqliteDataSource::mergeBoostedOddsResults(
    const std::vector<BoostedOddsResultDataModel>& results) {
    std::map<std::int64_t, BoostedOddsResultDataModel> merged;
    for (const auto& element : results) {
        auto [entry, isNew] = merged.try_emplace(element.boostedOddsId, element);
        if (isNew) continue;
        auto& stored = entry->second.result;
        // Cancelled is tested first, so once stored it survives later rows. The order of rows does
        // not matter: won then lost and lost then won both give lost, and adding a cancelled row
        // to either gives cancelled.
        if (stored == OutcomeResult::canceled || element.result == OutcomeResult::canceled) {
            stored = OutcomeResult::canceled;
        } else if (stored == OutcomeResult::won && element.result == OutcomeResult::won) {
            stored = OutcomeResult::won;
        } else {
            stored = OutcomeResult::lost;
        }
    }
    return merged;
}

}  // namespace quorva
