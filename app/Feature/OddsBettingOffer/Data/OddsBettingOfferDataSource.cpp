/*
 * Answers questions about the sports offer with SQL on the offer database. The event lists differ
 * in their joins, filters and order, but all end in eventList, where OfferEventListMapper gathers
 * the joined rows and finishes them into events. Markets are read first and given their outcomes
 * in a second step. The queries for current events compare fin_ts with the server time taken at
 * the call, while lookups by id apply no time limit. Arguments are bound by position, so each
 * piece of SQL and its values must be added in the same order.
 */
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"

#include "app/Data/Source/Sqlite/OfferEventListMapper.h"
#include "app/Data/Source/Sqlite/SqliteValues.h"


namespace quorva {

namespace {

// Shared start of the event list queries. Both tables have a boost_enabled column, so each gets an
// alias to keep them apart when a row is read by column name. The text ends without a space, so
// whatever is appended must begin with one.
constexpr const char* kEventListColumns =
    "SELECT market.market_id, market.lib, market.handicap, market.template_id, market.index_list, "
    "market.boost_enabled as market_boost_enabled, offer_1n2.event_id, offer_1n2.fin_ts, offer_1n2.event_type, "
    "offer_1n2.match, offer_1n2.market_count, offer_1n2.stat_id, offer_1n2.boost_enabled as offer_boost_enabled, "
    "comp.comp_id, comp.comp, comp.comp_flag, sports.sport_id, sports.sport";

}  // namespace

// Runs a list query and folds its rows into events. The SQL must supply the columns the mapper
// reads, as kEventListColumns does.
platform::Result<std::vector<EventDataModel>, DBError> OddsBettingOfferDataSource::eventList(
    const std::string& sql, const std::vector<SqlArgument>& arguments) {
    // Read once, before the query, so that one setting holds for the entire list.
    const bool share = withShare();
    OfferEventListMapper mapper;
    const auto result = m_manager.queryOffer(sql, arguments, [&mapper](const SqliteRow& row) { mapper.add(row); });
    // On failure the mapper is dropped with any rows it already took, so the caller gets an error
    // and never a partial list.
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(mapper.finish(m_manager, share));
}

// Builds the query piece by piece, adding each optional filter together with its arguments. With a
// limit of 20, excluded ids {5, 6} and sport 1, the bound values are the time, 5, 6, 1 and 20.
platform::Result<std::vector<EventDataModel>, DBError> OddsBettingOfferDataSource::getEvents(
    std::optional<std::int64_t> limit, const std::optional<std::vector<std::int64_t>>& excludedEventIds,
    const std::optional<std::vector<std::int64_t>>& sportIds,
    const std::optional<std::vector<std::int64_t>>& competitionIds) {
    // The subquery picks one market per event, the lowest by pos and then sort_order. The test on
    // type 10 comes after that choice, so an event whose first market has that type is left out
    // rather than shown with its next market. A market without a type is dropped too, since a
    // comparison with NULL is not true in SQL.
    std::string sql = std::string(kEventListColumns) +
                      " FROM offer_1n2 LEFT JOIN comp ON comp.comp_id = offer_1n2.comp_ref LEFT JOIN sports ON "
                      "sports.sport_id = comp.sport_ref LEFT JOIN market ON market.market_id = (SELECT market_id "
                      "FROM market WHERE market.event_id = offer_1n2.event_id ORDER BY market.pos, "
                      "market.sort_order ASC LIMIT 1) WHERE offer_1n2.fin_ts >= ? AND market.market_id IS NOT "
                      "NULL AND market.pari_type_ref <> 10";
    std::vector<SqlArgument> arguments{secondsSince1970(m_serverNow())};
    // An absent list adds no clause at all.
    if (excludedEventIds) {
        sql += " AND offer_1n2.event_id NOT IN(" + SqliteDbManager::placeholders(excludedEventIds->size()) + ")";
        appendIdentifiers(arguments, *excludedEventIds);
    }
    const std::vector<std::int64_t> sports = sportIds.value_or(std::vector<std::int64_t>{});
    const std::vector<std::int64_t> comps = competitionIds.value_or(std::vector<std::int64_t>{});
    // Either list selects; a missing one matches nothing on its side of the OR.
    if (!sports.empty() || !comps.empty()) {
        // The parentheses keep the OR from undoing the time and exclusion conditions joined before
        // it with AND.
        sql += " AND ( sports.sport_id IN(" + SqliteDbManager::placeholders(sports.size()) + ") OR comp.comp_id IN(" +
               SqliteDbManager::placeholders(comps.size()) + ") )";
        // Sports before competitions, as their placeholders stand in the clause.
        appendIdentifiers(arguments, sports);
        appendIdentifiers(arguments, comps);
    }
    sql += " ORDER BY offer_1n2.fin_ts ASC, market.index_list ASC";
    if (limit) {
        sql += " LIMIT ?";
        arguments.emplace_back(*limit);
    }
    return eventList(sql, arguments);
}

// Starts from the home table, so its pos decides the order rather than the events' end time. The
// joins are outer, but the condition on fin_ts still removes home rows whose market or event is
// gone, because their fin_ts is NULL.
platform::Result<std::vector<EventDataModel>, DBError> OddsBettingOfferDataSource::getHomeEvents(std::int64_t limit) {
    const std::string sql = std::string(kEventListColumns) +
                            " FROM home LEFT JOIN market ON market.market_id = home.market_id LEFT JOIN offer_1n2 ON "
                            "offer_1n2.event_id = market.event_id LEFT JOIN comp ON comp.comp_id = "
                            "offer_1n2.comp_ref LEFT JOIN sports ON sports.sport_id = comp.sport_ref WHERE "
                            "offer_1n2.fin_ts >= ? ORDER BY home.pos, market.sort_order ASC LIMIT ?";
    return eventList(sql, {secondsSince1970(m_serverNow()), limit});
}

platform::Result<std::vector<EventSportDataModel>, DBError> OddsBettingOfferDataSource::getSportsWithEvents() {
    // The sports of the competitions with a running event, each competition looked into once
    // (offer_1n2_comp_ref_fin_ts_idx) rather than every event of the offer read.
    static const std::string kSql =
        "SELECT DISTINCT * FROM sports WHERE sport_id IN (SELECT c.sport_ref FROM comp AS c WHERE EXISTS (SELECT 1 "
        "FROM offer_1n2 AS o WHERE o.comp_ref = c.comp_id AND o.fin_ts >= ?)) ORDER BY sortorder";
    // Uses the same inclusive bound as the event lists: a sport stays listed while one of its
    // events has a fin_ts equal to the current second.
    return m_manager.queryOfferRows(kSql, {secondsSince1970(m_serverNow())}, [](const SqliteRow& row) {
        return EventSportDataModel{row.integer("sport_id"), row.text("sport"), row.text("sport_shortcut")};
    });
}

platform::Result<std::optional<EventDataModel>, DBError> OddsBettingOfferDataSource::getEvent(std::int64_t eventId) {
    static const std::string kSql =
        "SELECT offer_1n2.event_id, offer_1n2.fin_ts, offer_1n2.event_type, offer_1n2.match, offer_1n2.market_count, "
        "offer_1n2.stat_id, offer_1n2.boost_enabled as offer_boost_enabled, offer_1n2.edito, comp.comp_id, "
        "comp.comp, comp.comp_flag, sports.sport_id, sports.sport FROM offer_1n2 LEFT JOIN comp ON comp.comp_id = "
        "offer_1n2.comp_ref LEFT JOIN sports ON sports.sport_id = comp.sport_ref WHERE offer_1n2.event_id = ?";
    // Stays empty when no row matches, so an unknown id is a success without a value, which
    // callers must tell apart from a database error.
    std::optional<EventDataModel> event;
    const auto result = m_manager.queryOffer(
        kSql, {eventId}, [&event](const SqliteRow& row) { event = OfferEventListMapper::event(row); });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(event));
}

// Works in two steps: one query for the markets, then one call for the outcomes of all of them,
// which are handed out by market id. This avoids a separate outcome request per market.
platform::Result<std::vector<MarketEventDataModel>, DBError> OddsBettingOfferDataSource::getMarkets(
    std::int64_t eventId, const std::optional<std::string>& marketGroupId) {
    // The newline at the end separates this text from the LEFT JOIN that may follow, which has no
    // leading space of its own.
    std::string sql =
        "SELECT DISTINCT market.market_id, market.handicap, market.pos, market.template_id, market.lib, "
        "market.index_list, market.boost_enabled as market_boost_enabled, pari_type.pari_type, "
        "pari_type.pari_type_id, pari_type.pari_type_description, pari_type.pari_type_new, offer_1n2.event_type "
        "FROM market LEFT JOIN offer_1n2 ON market.event_id = offer_1n2.event_id LEFT JOIN pari_type ON "
        "pari_type.pari_type_id = market.pari_type_ref\n";
    std::vector<SqlArgument> arguments{eventId};
    if (marketGroupId) {
        // The condition on market_group_ref makes this outer join act as an inner one: a market
        // whose type is not in the group has NULL there and is filtered out. The event id's
        // placeholder comes first, matching the order of the arguments.
        sql += "LEFT JOIN market_group_pari_types ON pari_type.pari_type_id = market_group_pari_types.pari_type_ref "
               "WHERE market.event_id = ? AND market_group_pari_types.market_group_ref == ?";
        arguments.emplace_back(*marketGroupId);
    } else {
        sql += " WHERE market.event_id = ?";
    }
    sql += " ORDER BY market.sort_order";
    auto result = SqliteDbManager::queryRows(
        m_manager.offerDatabase(), SqliteDbManager::kOfferName, sql, arguments, [](const SqliteRow& row) {
            MarketEventDataModel market;
            market.marketId = row.integer("market_id");
            market.index = row.integer("index_list");
            market.lib = row.text("lib");
            market.pos = row.integer("pos");
            market.templateId = row.integer("template_id");
            market.pariType = row.text("pari_type");
            market.pariTypeDescription = row.optionalText("pari_type_description");
            market.pariTypeId = row.integer("pari_type_id");
            market.handicap = row.text("handicap");
            market.isBoostEnabled = row.flag("market_boost_enabled");
            market.isNew = row.flag("pari_type_new");
            return market;
        });
    // Leaves before the outcomes are requested, passing the error on as it is.
    if (result.isFailure()) return result;
    auto& markets = result.value();
    std::vector<std::int64_t> marketIds;
    for (const auto& market : markets) marketIds.push_back(market.marketId);
    auto outcomes = OfferEventListMapper::outcomesByMarket(m_manager, marketIds, withShare());
    for (auto& market : markets) {
        // A market without an entry in the map keeps its place in the list with no outcomes.
        if (const auto found = outcomes.find(market.marketId); found != outcomes.end()) market.outcomes = found->second;
    }
    return result;
}

std::vector<OutComeDataModel> OddsBettingOfferDataSource::getOutcomes(std::int64_t marketId) {
    return OfferEventListMapper::outcomes(m_manager, marketId, withShare());
}

// Finds an outcome by its market and position. The event id comes from the joined market row,
// while the market id is simply the one asked for. No match gives a success without a value.
platform::Result<std::optional<OutcomeAdvertDataModel>, DBError> OddsBettingOfferDataSource::getAdvertOutcome(
    std::int64_t marketId, std::int64_t outcomePos) {
    // SQLite lets a WHERE clause use a column alias, which the test on outcome__pos depends on;
    // renaming the alias means changing both places.
    static const std::string kSql =
        "SELECT buttons.cote, buttons.lib as outcome__lib, buttons.pos AS outcome__pos, buttons.status, "
        "buttons.winner, market.event_id FROM buttons LEFT JOIN market ON market.market_id = buttons.market_id "
        "WHERE buttons.market_id = ? AND outcome__pos = ?";
    std::optional<OutcomeAdvertDataModel> advert;
    const auto result = m_manager.queryOffer(kSql, {marketId, outcomePos}, [&](const SqliteRow& row) {
        advert = OutcomeAdvertDataModel{OfferEventListMapper::outcome(row, false), row.integer("event_id"), marketId};
    });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(advert));
}

platform::Result<std::optional<platform::Date>, DBError> OddsBettingOfferDataSource::getLastDateFromOffer() {
    std::optional<platform::Date> last;
    // An aggregate without GROUP BY yields one row even for an empty table, with NULL as the
    // maximum. The callback therefore runs in that case too and must turn the missing value into
    // an empty result. Without an alias, the column is read under the text of the expression, so
    // the two strings must stay identical.
    const auto result = m_manager.queryOffer("SELECT MAX(fin_ts) FROM offer_1n2", {}, [&last](const SqliteRow& row) {
        const auto seconds = row.date("MAX(fin_ts)");
        last = seconds ? std::optional<platform::Date>(dateFromSeconds(*seconds)) : std::nullopt;
    });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(last));
}

platform::Result<std::vector<EventDataModel>, DBError> OddsBettingOfferDataSource::getFavoriteEvents(
    const std::set<std::int64_t>& eventIds, std::optional<std::int64_t> marketTypeId) {
    std::string sql =
        "SELECT market.market_id, market.lib, market.handicap, market.template_id, market.index_list, "
        "market.pari_type_ref, market.boost_enabled as market_boost_enabled, offer_1n2.event_id, offer_1n2.fin_ts, "
        "offer_1n2.event_type, offer_1n2.match, offer_1n2.market_count, offer_1n2.stat_id, offer_1n2.boost_enabled "
        "as offer_boost_enabled, comp.comp_id, comp.comp, comp.comp_flag, sports.sport_id, sports.sport FROM "
        "offer_1n2 LEFT JOIN comp ON comp.comp_id = offer_1n2.comp_ref LEFT JOIN sports ON sports.sport_id = "
        "comp.sport_ref";
    // With a type, every market of the event is joined and the type condition added below selects
    // among them, so one event can span several rows that the mapper folds together. Without one,
    // the subquery joins just the first market by pos and sort_order, whatever its type.
    sql += marketTypeId ? " LEFT JOIN market ON market.event_id = offer_1n2.event_id"
                        : " LEFT JOIN market ON market.market_id = (SELECT market_id FROM market WHERE "
                          "market.event_id = offer_1n2.event_id ORDER BY market.pos, market.sort_order ASC LIMIT 1)";
    sql += " WHERE offer_1n2.fin_ts >= ? AND market.market_id IS NOT NULL AND offer_1n2.event_id IN (" +
           SqliteDbManager::placeholders(eventIds.size()) + ") ";
    std::vector<SqlArgument> arguments{secondsSince1970(m_serverNow())};
    // The ids come between the time and the type, as in the SQL: events {4, 9} with type 3 bind
    // the time, 4, 9 and 3.
    appendIdentifiers(arguments, eventIds);
    if (marketTypeId) {
        sql += " AND market.pari_type_ref = ? ORDER BY offer_1n2.fin_ts ASC, market.sort_order ASC, "
               "market.index_list ASC";
        arguments.emplace_back(*marketTypeId);
    } else {
        sql += " ORDER BY offer_1n2.fin_ts ASC, market.index_list ASC";
    }
    return eventList(sql, arguments);
}

platform::Result<std::vector<MarketTypeDataModel>, DBError> OddsBettingOfferDataSource::getFavoriteEventsMarketTypes(
    const std::set<std::int64_t>& eventIds) {
    // The types are selected from pari_type by membership in the inner result, so a type shared by
    // many markets still comes back once. An event without markets adds nothing, as its joined
    // market_id is NULL.
    const std::string sql =
        "SELECT * FROM pari_type WHERE pari_type_id IN (SELECT DISTINCT pari_type_ref FROM offer_1n2 AS o LEFT JOIN "
        "market AS m ON o.event_id = m.event_id LEFT JOIN pari_type AS p ON p.pari_type_id = m.pari_type_ref WHERE "
        "o.fin_ts >= ? AND m.market_id IS NOT NULL AND o.event_id IN (" +
        SqliteDbManager::placeholders(eventIds.size()) + ") \n ORDER BY m.index_list)";
    std::vector<SqlArgument> arguments{secondsSince1970(m_serverNow())};
    appendIdentifiers(arguments, eventIds);
    return m_manager.queryOfferRows(sql, arguments,
                                      [](const SqliteRow& row) {
                                          return MarketTypeDataModel{row.integer("pari_type_id"),
                                                                     row.text("pari_type")};
                                      });
}

}  // namespace quorva
