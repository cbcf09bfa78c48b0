/*
 * Builds and runs the SQL that reads sports, competitions, events and market types from the offer
 * database, and turns the rows into data models. Restriction writes the optional sport and
 * competition filters, so the event and market-type statements share the same joins and
 * conditions. Placeholders are positional: each piece of SQL and its arguments have to be appended
 * in the same order. The event readers build a Statement for the current server time and hand it
 * to events(), which feeds the rows to a mapper. When a query fails, its error is returned and
 * rows already collected are dropped.
 */
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"

#include "app/Data/Source/Sqlite/OfferEventListMapper.h"
#include "app/Data/Source/Sqlite/SqliteValues.h"

#include <algorithm>

namespace quorva {

namespace {

// Reads columns by name, so a query using it must select these five. The values fill
// CompetitionDataModel by position and have to follow its field order.
CompetitionDataModel competition(const SqliteRow& row) {
    return {row.integer("comp_id"), row.text("comp"), row.integer("sport_ref"), row.integer("comp_order"),
            row.text("comp_flag")};
}

// Needs sport_id, sport and sport_shortcut in the row; getCompetition() gets them through its
// join.
EventSportDataModel eventSport(const SqliteRow& row) {
    return {row.integer("sport_id"), row.text("sport"), row.text("sport_shortcut")};
}

// A page's events: those of a sport and/or of competitions. The tables it names are joined
// inner where the page requires them, so that the statement may start from the sport's
// competitions and their running events (comp_sport_ref_idx, offer_1n2_comp_ref_fin_ts_idx)
// rather than walk every running event of the offer.
class Restriction {
public:
    // Copies both filters, so the object does not depend on the caller's set. An absent set means
    // no restriction, whereas an empty one still counts as a restriction and adds its IN
    // condition.
    Restriction(std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds)
        : m_sportId(sportId), m_competitionIds(competitionIds) {}

    // The joins of the competition and, when named, the sport to the events' table `offer`.
    std::string joins(const std::string& offer, const std::string& comp, const std::optional<std::string>& sports) const {
        // Either filter needs a competition row, since even the sport is matched through comp.
        // With no filter the LEFT JOIN keeps events whose competition is missing from the table.
        const bool restricted = m_sportId || m_competitionIds;
        std::string sql = std::string(restricted ? " JOIN" : " LEFT JOIN") + " comp AS " + comp + " ON " + comp +
                          ".comp_id = " + offer + ".comp_ref";
        if (sports) {
            // Inner only when a sport is asked for. With competitions alone, a competition that
            // has no sports row still keeps its events.
            sql += std::string(m_sportId ? " JOIN" : " LEFT JOIN") + " sports AS " + *sports + " ON " + *sports +
                   ".sport_id = " + comp + ".sport_ref";
        }
        return sql;
    }
    // The conditions, each after an "AND", and their arguments; the sport through the
    // competition's reference when the sport's table is not joined.
    void append(const std::string& comp, const std::optional<std::string>& sports, std::string& sql,
                std::vector<SqlArgument>& arguments) const {
        if (m_sportId) {
            // The aliases must be those given to joins(). For sport 3 with no sports table and the
            // alias page_comp this adds " AND page_comp.sport_ref = ?" and the argument 3.
            sql += " AND " + (sports ? *sports + ".sport_id" : comp + ".sport_ref") + " = ?";
            arguments.emplace_back(*m_sportId);
        }
        if (m_competitionIds) {
            // The number of placeholders comes from the set's size, and the identifiers are
            // appended right after, behind the sport's argument if there is one.
            sql += " AND " + comp + ".comp_id IN (" + SqliteDbManager::placeholders(m_competitionIds->size()) + ")";
            appendIdentifiers(arguments, *m_competitionIds);
        }
    }

private:
    std::optional<std::int64_t> m_sportId;
    std::optional<std::set<std::int64_t>> m_competitionIds;
};

}  // namespace

// Folds one row per competition into one entry per sport. Sports keep the order in which their
// first row arrives, and competitions keep the query's order within their sport. The end time must
// be strictly later than now, while the event statements also accept an event ending exactly now.
platform::Result<std::vector<SportDataModel>, DBError> SportsOfferDataSource::getSportsAndCompetitions() {
    // From the competitions, each with one look into its running events
    // (offer_1n2_comp_ref_fin_ts_idx), rather than every event of the offer: the sports tab waits
    // for it on the main thread.
    static const std::string kSql =
        "SELECT DISTINCT sports.sport_id, sports.sortorder, sports.sport, sports.sport_shortcut, comp.comp_id, "
        "comp.comp, comp.sport_ref, comp.comp_order, comp.comp_flag FROM comp "
        "INNER JOIN sports on sports.sport_id = comp.sport_ref WHERE EXISTS (SELECT 1 FROM offer_1n2 WHERE "
        "offer_1n2.comp_ref = comp.comp_id AND offer_1n2.fin_ts > ?) "
        "ORDER BY sports.sortorder, comp.comp_order, comp.comp ASC";
    std::vector<SportDataModel> sports;
    const auto result = m_manager.queryOffer(kSql, {secondsSince1970(m_serverNow())}, [&sports](const SqliteRow& row) {
        const auto id = row.integer("sport_id");
        // Grouped by id: two sports sharing a sort order may interleave their rows.
        auto sport = std::find_if(sports.begin(), sports.end(), [id](const auto& s) { return s.id == id; });
        // With rows for sports 1, 2, 1 the third finds the first entry again, giving two sports,
        // the first with two competitions.
        if (sport == sports.end()) {
            sports.push_back({id, row.text("sport"), row.text("sport_shortcut"), {}});
            // push_back may move the vector's storage and invalidate the iterator, so it is taken
            // anew from the end.
            sport = std::prev(sports.end());
        }
        sport->competitions.push_back(competition(row));
    });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(sports));
}

// Returns plain competitions without their sport. There is no ORDER BY, so callers must not rely
// on the order of the identifiers they passed.
platform::Result<std::vector<CompetitionDataModel>, DBError> SportsOfferDataSource::getTopFootCompetitions(
    const std::set<std::int64_t>& ids) {
    // From the named competitions, each with one look into its running events.
    const std::string sql =
        "SELECT DISTINCT comp.comp_id, comp.comp, comp.sport_ref, comp.comp_order, comp.comp_flag FROM comp WHERE "
        "comp.comp_id IN (" + SqliteDbManager::placeholders(ids.size()) +
        ") AND EXISTS (SELECT 1 FROM offer_1n2 WHERE offer_1n2.comp_ref = comp.comp_id AND offer_1n2.fin_ts > ?)";
    std::vector<SqlArgument> arguments;
    // Identifiers first, time last: the IN list stands before the fin_ts condition in the text.
    appendIdentifiers(arguments, ids);
    arguments.emplace_back(secondsSince1970(m_serverNow()));
    return SqliteDbManager::queryRows(m_manager.offerDatabase(), SqliteDbManager::kOfferName, sql, arguments,
                                      competition);
}

// Passes no count, so the statement has no page subquery and covers every matching event.
platform::Result<std::vector<EventDataModel>, DBError> SportsOfferDataSource::getEvents(
    std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
    std::optional<std::int64_t> marketTypeId) {
    return events(eventsStatement(sportId, competitionIds, marketTypeId, std::nullopt, secondsSince1970(m_serverNow())));
}

// Same statement as getEvents() plus the page subquery. The clock is read once, so the page and
// the outer query compare against the same instant.
platform::Result<std::vector<EventDataModel>, DBError> SportsOfferDataSource::getFirstEvents(
    std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
    std::optional<std::int64_t> marketTypeId, std::size_t count) {
    return events(eventsStatement(sportId, competitionIds, marketTypeId, count, secondsSince1970(m_serverNow())));
}

// Shared tail of getEvents() and getFirstEvents(). The share setting is read once per call, and an
// empty function counts as off. The mapper gathers the rows first and builds the list only after
// the query has succeeded.
platform::Result<std::vector<EventDataModel>, DBError> SportsOfferDataSource::events(const Statement& statement) {
    const bool withShare = m_isShareEnabled && m_isShareEnabled();
    OfferEventListMapper mapper;
    const auto result =
        m_manager.queryOffer(statement.sql, statement.arguments, [&mapper](const SqliteRow& row) { mapper.add(row); });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(mapper.finish(m_manager, withShare));
}

// Appends text and arguments side by side, so their order here is the binding order. For sport 3,
// market type 5 and a count of 20, without competitions, the arguments are now, 3, now, 3, 5, 20,
// 5.
SportsOfferDataSource::Statement SportsOfferDataSource::eventsStatement(
    std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
    std::optional<std::int64_t> marketTypeId, std::optional<std::size_t> count, double now) {
    const Restriction restriction(sportId, competitionIds);
    // The joins hold no placeholder, so the first argument, now, belongs to the fin_ts condition
    // of the WHERE clause.
    Statement statement{
        "SELECT market.market_id, market.lib, market.handicap, market.template_id, market.index_list, "
        "market.pari_type_ref, offer_1n2.event_id, offer_1n2.fin_ts, offer_1n2.event_type, offer_1n2.match, "
        "offer_1n2.market_count, offer_1n2.boost_enabled as offer_boost_enabled, comp.comp_id, comp.comp, "
        "comp.comp_flag, sports.sport_id, sports.sport FROM offer_1n2" +
            restriction.joins("offer_1n2", "comp", "sports"),
        {now}};
    auto& sql = statement.sql;
    auto& arguments = statement.arguments;
    // With a market type, all markets of the event are joined and narrowed at the end. Without
    // one, the subquery picks a single market per event, the lowest by pos and then sort_order.
    sql += marketTypeId ? " LEFT JOIN market ON market.event_id = offer_1n2.event_id"
                        : " LEFT JOIN market ON market.market_id = (SELECT market_id FROM market WHERE "
                          "market.event_id = offer_1n2.event_id ORDER BY market.pos, market.sort_order ASC LIMIT 1)";
    // The null check removes events without a market, which the LEFT JOIN would keep. Type 10 is
    // excluded after the single market was picked, so an event whose first market has that type
    // drops out instead of moving on to its next market.
    sql += " WHERE offer_1n2.fin_ts >= ? AND market.market_id IS NOT NULL AND market.pari_type_ref <> 10";
    restriction.append("comp", "sports", sql, arguments);
    // The limit sits in a subquery because it counts events: the outer query can return several
    // market rows for one event. The page uses its own aliases, page and page_comp, and repeats
    // the time and the restriction so that only matching events use up the count.
    if (count) {
        // The first events by end time, found from the indexes before any market row is read.
        sql += " AND offer_1n2.event_id IN (SELECT page.event_id FROM offer_1n2 AS page" +
               restriction.joins("page", "page_comp", std::nullopt) + " WHERE page.fin_ts >= ?";
        arguments.emplace_back(now);
        restriction.append("page_comp", std::nullopt, sql, arguments);
        // Events without a market of the type must not take a place in the page. Without a type
        // nothing is checked here, so of 20 events 3 without any market would leave 17.
        if (marketTypeId) {
            sql += " AND EXISTS (SELECT 1 FROM market AS page_market WHERE page_market.event_id = page.event_id AND "
                   "page_market.pari_type_ref = ?)";
            arguments.emplace_back(*marketTypeId);
        }
        // Events sharing an end time have no further order here, so which of them falls inside the
        // limit is not defined.
        sql += " ORDER BY page.fin_ts LIMIT ?)";
        arguments.emplace_back(static_cast<std::int64_t>(*count));
    }
    // Still needed with the page's EXISTS: that test selects events, while this condition selects
    // the market rows. Two events with the same end time may have their rows mixed, because the
    // sort goes on with market columns and not the event.
    if (marketTypeId) {
        sql += " AND market.pari_type_ref = ? ORDER BY offer_1n2.fin_ts ASC, market.sort_order ASC, "
               "market.index_list ASC";
        arguments.emplace_back(*marketTypeId);
    } else {
        sql += " ORDER BY offer_1n2.fin_ts ASC, market.index_list ASC";
    }
    return statement;
}

// Maps each row to the identifier and label of a market type; the filtering is all in the
// statement.
platform::Result<std::vector<MarketTypeDataModel>, DBError> SportsOfferDataSource::getMarketTypeFilters(
    std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds) {
    const auto statement = marketTypeFiltersStatement(sportId, competitionIds, secondsSince1970(m_serverNow()));
    return SqliteDbManager::queryRows(m_manager.offerDatabase(), SqliteDbManager::kOfferName, statement.sql,
                                      statement.arguments, [](const SqliteRow& row) {
                                          return MarketTypeDataModel{row.integer("pari_type_id"),
                                                                     row.text("pari_type")};
                                      });
}

// The inner query collects the types used by open events, and the outer one reads their rows from
// pari_type. An event counts with all its markets here, not just its first.
SportsOfferDataSource::Statement SportsOfferDataSource::marketTypeFiltersStatement(
    std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds, double now) {
    const Restriction restriction(sportId, competitionIds);
    Statement statement{"SELECT DISTINCT * FROM pari_type WHERE pari_type_id IN (SELECT m.pari_type_ref FROM offer_1n2 AS o "
                        "JOIN market AS m ON o.event_id = m.event_id" +
                            restriction.joins("o", "c", "s") + " WHERE o.fin_ts >= ? AND m.pari_type_ref <> 10",
                        {now}};
    restriction.append("c", "s", statement.sql, statement.arguments);
    // The subquery is closed only now, because the restriction's conditions have to land inside
    // it, where the aliases c and s are known.
    statement.sql += ")";
    return statement;
}

// An unknown identifier is a success holding an empty optional; only a failed query gives an
// error.
platform::Result<std::optional<EventSportDataModel>, DBError> SportsOfferDataSource::getSport(std::int64_t id) {
    std::optional<EventSportDataModel> sport;
    const auto result = m_manager.queryOffer("SELECT * FROM sports WHERE sport_id = ? LIMIT 1", {id},
                                             [&sport](const SqliteRow& row) { sport = eventSport(row); });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(sport));
}

// Tells "not found" from failure as getSport() does. The LEFT JOIN lets a competition be found
// even when its sport has no row.
platform::Result<std::optional<EventCompetitionDataModel>, DBError> SportsOfferDataSource::getCompetition(
    std::int64_t id) {
    std::optional<EventCompetitionDataModel> found;
    const auto result = m_manager.queryOffer(
        "SELECT * FROM comp LEFT JOIN sports ON sports.sport_id = comp.sport_ref WHERE comp_id = ? LIMIT 1", {id},
        [&found](const SqliteRow& row) {
            found = EventCompetitionDataModel{row.integer("comp_id"), row.text("comp"), row.text("comp_flag"),
                                              eventSport(row)};
        });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(found));
}

}  // namespace quorva
