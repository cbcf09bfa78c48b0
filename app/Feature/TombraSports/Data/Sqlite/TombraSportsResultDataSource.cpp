/*
 * Answers questions about resulted grids by putting together SQL text, running it on the results
 * database through SqliteDbManager and turning each row into a data model. The two grid queries
 * share one column list and one row reader, so a column added to one must be added to the other.
 * The list query leaves the matches out, while the single-grid query joins them and folds its rows
 * into one grid. Caller values travel as bound arguments, and the text holds only their
 * placeholders. A failed query comes back as an error, except in the status lookup and the date
 * range, which give an empty answer.
 */
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSource.h"

#include "app/Data/Source/Sqlite/SqliteValues.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSource.h"
#include "app/Utils/Helpers/DateExtensions.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/core/DateRange.h"
#include "platform/core/NumberReading.h"

#include <chrono>
#include <type_traits>

namespace quorva {

namespace {

// Stops right after the last column, so that a query can go on with its FROM clause or with a
// comma and more columns. The grid's event_id is renamed because getResultedGrid also selects
// e.event_id, and rows are read by column name.
constexpr const char* kGridColumns =
    "SELECT r.res_foot_id, r.pari_type_id, r.event_id as res__event_id, r.fin_ts, r.pactole, r.numtir_interne, "
    "r.game_id,\nr.status_ref, r.payment_ts, r.gagnantes, r.rapports, r.pronostics, r.completed,\n"
    "t.type_id, t.events_count, t.sport_id, t.product_id,\nt.label, t.outcome_labels, t.barcode_id, t.deeplink, "
    "t.max_stake";

// The pieces are views into `text`, which must outlive them. Empty pieces are kept: "1,,2" gives
// "1", "" and "2", and an empty text gives one empty piece.
std::vector<std::string_view> pieces(const std::string& text) {
    std::vector<std::string_view> parts;
    std::string_view rest(text);
    for (;;) {
        const auto comma = rest.find(',');
        // Without a further comma, substr(0, npos) takes the whole rest, so the last piece is
        // stored before the return.
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        rest.remove_prefix(comma + 1);
    }
}

// Pieces that do not read as a number are skipped, so "3,x,5" gives {3, 5}: an index in the result
// need not be the piece's place in the text.
template <typename T>
std::vector<T> parsed(const std::string& text) {
    std::vector<T> values;
    for (const auto piece : pieces(text)) {
        std::optional<T> value;
        // The branch is chosen at compile time, so the integer reader is not instantiated for a
        // floating-point type.
        if constexpr (std::is_floating_point_v<T>) {
            value = platform::NumberReading::decimal(piece);
        } else {
            value = platform::NumberReading::integer<T>(piece);
        }
        if (value) values.push_back(*value);
    }
    return values;
}

// Needs the nine type columns under these names. Both the grid rows and the rows of getTypes carry
// them, which lets one reader serve both.
TombraSportsTypeDataModel type(const SqliteRow& row) {
    TombraSportsTypeDataModel type;
    type.id = row.integer("type_id");
    type.eventsCount = row.integer("events_count");
    type.sportId = row.integer("sport_id");
    type.productId = row.integer("product_id");
    type.label = row.text("label");
    type.outcomeLabels = TombraSportsOfferDataSource::outcomeLabels(row.text("outcome_labels"));
    type.barcodeId = row.integer("barcode_id");
    type.deeplink = row.text("deeplink");
    type.maxStake = row.integer("max_stake");
    return type;
}

TombraSportsGridDataModel grid(const SqliteRow& row) {
    TombraSportsGridDataModel grid;
    grid.id = row.integer("res_foot_id");
    grid.type = type(row);
    grid.pariTypeId = row.integer("pari_type_id");
    // Read through the alias; plain "event_id" is the match's own column in the single-grid query.
    grid.gridNumber = row.integer("res__event_id");
    grid.validityDate = dateFromSeconds(row.date("fin_ts"));
    grid.pactole = row.optionalText("pactole");
    grid.numtirInterne = row.integer("numtir_interne");
    grid.gameId = row.integer("game_id");
    grid.statusRef = row.integer("status_ref");
    // Left unset when the column holds no date, so that a missing payment date is not mistaken for
    // 1970.
    if (const auto paid = row.date("payment_ts")) grid.paymentTs = dateFromSeconds(*paid);
    grid.gagnantes = TombraSportsResultDataSource::integers(row.text("gagnantes"));
    grid.rapports = TombraSportsResultDataSource::decimals(row.text("rapports"));
    grid.pronostics = TombraSportsResultDataSource::integers(row.text("pronostics"));
    grid.completed = row.flag("completed");
    return grid;
}

// The outcome labels come from the grid's type, not from the match row, so the matches of one grid
// share the same outcomes.
TombraSportsEventDataModel match(const SqliteRow& row, const std::vector<std::string>& outcomeLabels) {
    TombraSportsEventDataModel event;
    event.id = row.integer("foot_no");
    event.eventId = row.integer("event_id");
    event.marketId = row.integer("market_id");
    event.sortOrder = event.id;
    event.team1 = row.text("equipe1");
    event.team2 = row.text("equipe2");
    event.handicap = row.integer("handicap");
    // Outcome numbers start at 1: the labels "1,N,2" give 1 for "1", 2 for "N" and 3 for "2".
    for (std::size_t i = 0; i < outcomeLabels.size(); ++i) {
        event.outcomes.push_back({static_cast<std::int64_t>(i) + 1, outcomeLabels[i], std::nullopt});
    }
    // "A" marks a cancelled match, whose score is then ignored. An empty text leaves the result at
    // its default, and other texts are kept as the winning label with the score.
    const auto result = row.text("result");
    if (result == "A") {
        event.result = TombraSportsMarketResult::canceled();
    } else if (!result.empty()) {
        event.result = TombraSportsMarketResult::outcome(result, row.text("score"));
    }
    return event;
}

}  // namespace

std::vector<std::int64_t> TombraSportsResultDataSource::integers(const std::string& text) {
    return parsed<std::int64_t>(text);
}

std::vector<double> TombraSportsResultDataSource::decimals(const std::string& text) { return parsed<double>(text); }

platform::Result<std::vector<TombraSportsGridDataModel>, DBError> TombraSportsResultDataSource::getResultedGrids(
    std::optional<platform::Date> startDate, std::optional<platform::Date> endDate, std::optional<bool> hasJackpot,
    const std::optional<std::vector<std::int64_t>>& types) {
    // Conditions and arguments grow side by side, because placeholders are bound by position. A
    // day range with the types 3 and 8 gives two conditions and four arguments: from, to, 3, 8. A
    // new filter must add both in the same order.
    std::vector<std::string> conditions;
    std::vector<SqlArgument> arguments;
    if (startDate && endDate) {
        const auto from = DateExtensions::startOfDay(*startDate);
        const auto to = DateExtensions::endOfDay(*endDate);
        // If either day bound cannot be worked out, the whole date filter is dropped rather than
        // half applied.
        if (from && to) {
            conditions.emplace_back("fin_ts BETWEEN ? AND ?");
            arguments.emplace_back(secondsSince1970(*from));
            arguments.emplace_back(secondsSince1970(*to));
        }
    }
    // COALESCE makes a NULL jackpot count as empty, so both are filtered out. False and absent
    // alike add no condition.
    if (hasJackpot.value_or(false)) conditions.emplace_back("COALESCE (pactole, '') <> ''");
    if (types && !types->empty()) {
        conditions.push_back("tombrafoot_type_id IN (" + SqliteDbManager::placeholders(types->size()) + ")");
        appendIdentifiers(arguments, *types);
    }
    std::string selection;
    // The first condition opens with WHERE and the later ones with AND; with no condition the text
    // stays empty and the query covers all rows.
    for (const auto& condition : conditions) selection += (selection.empty() ? "WHERE " : " AND ") + condition;
    // The inner join leaves out a grid whose type row is missing, whereas getResultedGrid keeps it
    // with a left join.
    const std::string sql = std::string(kGridColumns) +
                            "\nfrom res_foot AS r\nJOIN tombrafoot_type AS t\nON r.tombrafoot_type_id = t.type_id\n" +
                            selection + " ORDER BY fin_ts DESC";
    std::vector<TombraSportsGridDataModel> grids;
    const auto result = SqliteDbManager::query(
        m_manager.resultDatabase(), SqliteDbManager::kResultsName, sql, arguments, [&grids](const SqliteRow& row) {
            // An end no date holds would read as 1970 and, ordered as a huge number or a text,
            // come first: such a grid is no result a player can place, so it is left out.
            if (row.holdsUnreadableDate("fin_ts")) {
                DLOG_WARNING("Resulted grid " + std::to_string(row.integer("numtir_interne")) +
                             " left out: its end is no date");
                return;
            }
            grids.push_back(grid(row));
        });
    // A failure discards the grids already gathered, so a caller does not get a partial list.
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(grids));
}

platform::Result<TombraSportsGridDataModel, DBError> TombraSportsResultDataSource::getResultedGrid(
    std::int64_t numtirInterne) {
    // Gives one row per match, with the grid's columns repeated in each. The condition on
    // e.numtir_interne also removes a grid without matches, since its joined columns are NULL, and
    // such a draw therefore ends as elementNotFound.
    static const std::string kSql =
        std::string(kGridColumns) +
        ",\n    e.foot_no, e.event_id, e.market_id,\n    e.equipe1, e.equipe2, e.handicap, e.result, e.score\n"
        "    from res_foot AS r\n    left JOIN tombrafoot_type AS t ON r.tombrafoot_type_id = t.type_id\n"
        "    left JOIN res_foot_pari AS e ON r.numtir_interne = e.numtir_interne\n    where e.numtir_interne = ?\n"
        "    ORDER BY e.foot_no";
    std::optional<TombraSportsGridDataModel> found;
    const auto result = SqliteDbManager::query(
        m_manager.resultDatabase(), SqliteDbManager::kResultsName, kSql, {numtirInterne},
        [&found](const SqliteRow& row) {
            // The first row builds the grid and creates its match list; each row, the first
            // included, then adds one match. Five rows give one grid with five matches in foot_no
            // order.
            if (!found) {
                found = grid(row);
                found->events.emplace();
            }
            found->events->push_back(match(row, found->type.outcomeLabels));
        });
    if (result.isFailure()) return platform::err(result.error());
    if (!found) return platform::err(DBError::elementNotFound());
    return platform::ok(std::move(*found));
}

// The answer follows the stored rows, not the order of the request, and a draw number without
// results is simply missing from it.
platform::Result<std::vector<std::int64_t>, DBError> TombraSportsResultDataSource::getResultedGridNumtirs(
    const std::vector<std::int64_t>& numtirInternes) {
    const std::string sql = "SELECT numtir_interne\nfrom res_foot\nWHERE numtir_interne IN (" +
                            SqliteDbManager::placeholders(numtirInternes.size()) + ")";
    return SqliteDbManager::queryRows(m_manager.resultDatabase(), SqliteDbManager::kResultsName, sql,
                                      std::vector<SqlArgument>(numtirInternes.begin(), numtirInternes.end()),
                                      [](const SqliteRow& row) { return row.integer("numtir_interne"); });
}

std::optional<std::int64_t> TombraSportsResultDataSource::getGridStatusInResults(std::int64_t numtirInterne) {
    static const std::string kSql = "SELECT status_ref\n    from res_foot\n    where numtir_interne = ?\n    limit 1";
    std::optional<std::int64_t> status;
    const auto result =
        SqliteDbManager::query(m_manager.resultDatabase(), SqliteDbManager::kResultsName, kSql, {numtirInterne},
                               [&status](const SqliteRow& row) {
                                   if (!status) status = row.integer("status_ref");
                               });
    // A failed query and an absent draw both give none, so the caller cannot tell them apart.
    if (result.isFailure()) return std::nullopt;
    return status;
}

platform::Result<std::vector<TombraSportsTypeDataModel>, DBError> TombraSportsResultDataSource::getTypes() {
    // The join yields a type once for each of its completed grids; DISTINCT brings three such
    // grids of one type back to a single row.
    static const std::string kSql =
        "SELECT DISTINCT t.type_id, t.events_count, t.sport_id, t.product_id,\n    t.label, t.outcome_labels, "
        "t.barcode_id, t.deeplink, t.max_stake\n    FROM tombrafoot_type AS t\n    INNER JOIN res_foot AS r\n"
        "    ON (t.type_id = r.tombrafoot_type_id AND r.completed = 1)\n    ORDER BY sport_id, events_count";
    return SqliteDbManager::queryRows(m_manager.resultDatabase(), SqliteDbManager::kResultsName, kSql, {}, type);
}

platform::Result<std::map<std::int64_t, TombraSportsMarketResultDataModel>, DBError>
TombraSportsResultDataSource::getMarketResultsForTombra(const std::set<std::int64_t>& marketIds) {
    // The left join keeps a res_market row that has no partner in res_offer_1n2.
    const std::string sql =
        "SELECT DISTINCT market_id, result, score\nFROM res_market\nLEFT JOIN res_offer_1n2\nON res_market.event_id = "
        "res_offer_1n2.event_id\nWHERE market_id IN (" +
        SqliteDbManager::placeholders(marketIds.size()) + ") ";
    std::map<std::int64_t, TombraSportsMarketResultDataModel> results;
    const auto result = SqliteDbManager::query(
        m_manager.resultDatabase(), SqliteDbManager::kResultsName, sql,
        std::vector<SqlArgument>(marketIds.begin(), marketIds.end()), [&results](const SqliteRow& row) {
            const auto id = row.integer("market_id");
            // If rows for one market differ in result or score, the last one read stays. Texts are
            // passed on raw, so "A" is not turned into a cancelled result here.
            results[id] = {id, row.text("result"), row.text("score")};
        });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(results));
}

std::pair<double, double> TombraSportsResultDataSource::getResultedGridsDateRange() {
    std::pair<double, double> range{0, 0};
    const auto database = m_manager.resultDatabase();
    // This method calls run on the database directly, so it opens the file itself first.
    if (!SqliteDbManager::openDBIfNeeded(database, SqliteDbManager::kResultsName)) return range;
    // A failure here is not worth a warning: the calendar simply offers no range. The ends
    // that no date holds are those the list leaves out.
    const double last = static_cast<double>(platform::DateRange::kLastSecond);
    // SQLite sorts texts after numbers, so without the typeof test a text end would win max. With
    // no matching grid, the aggregates still return one row, holding NULL for both ends.
    database->run(
        "select min(fin_ts) as debut_ts, max(fin_ts) as fin_ts from res_foot"
        " where typeof(fin_ts) in ('integer', 'real') and fin_ts between ? and ?",
        {-last, last}, [&range](const SqliteRow& row) { range = {row.real("debut_ts"), row.real("fin_ts")}; });
    return range;
}

}  // namespace quorva
