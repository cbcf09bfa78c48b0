/*
 * Reads the pool grids of the offer database into data models. getOfferGrids lists the open or
 * finished grids without their matches, getOpenGrid loads one grid with its matches and outcomes,
 * and getGridStatusInOffer fetches just a status and an end date. The first two share kGridColumns
 * and the `grid` row mapper, so the column aliases and the names read by the mappers must change
 * together. The joins in getOpenGrid give flat rows, which its callback groups back into a grid,
 * its matches and their outcomes, relying on the order of the rows.
 */
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSource.h"

#include "app/Data/Source/Sqlite/SqliteValues.h"

namespace quorva {

namespace {

// The tables share column names such as id, status_id and sort_order, so the aliases keep the
// grid's values apart from those of the type and the match. The text ends without a comma or a
// FROM, for a query to add its own columns.
constexpr const char* kGridColumns =
    "SELECT g.id AS grid_id, g.pari_type_id, g.grid_number, g.end_date, g.pactole, g.sort_order AS grid_sort_order,\n"
    "    g.status_id AS grid_status_id, g.numtir_interne, g.game_id, g.pool_id,\n"
    "    t.type_id, t.events_count, t.sport_id, t.product_id, t.label AS type_label,\n"
    "    t.outcome_labels, t.barcode_id, t.deeplink, t.max_stake, t.max_double, t.max_triple";

// Maps the grid and its type from one row and leaves `events` alone; getOpenGrid fills them
// itself.
TombraSportsGridDataModel grid(const SqliteRow& row) {
    TombraSportsGridDataModel grid;
    grid.id = row.integer("grid_id");
    grid.type.id = row.integer("type_id");
    grid.type.eventsCount = row.integer("events_count");
    grid.type.sportId = row.integer("sport_id");
    grid.type.productId = row.integer("product_id");
    grid.type.label = row.text("type_label");
    grid.type.outcomeLabels = TombraSportsOfferDataSource::outcomeLabels(row.text("outcome_labels"));
    grid.type.barcodeId = row.integer("barcode_id");
    grid.type.deeplink = row.text("deeplink");
    grid.type.maxStake = row.integer("max_stake");
    grid.type.maxDouble = row.integer("max_double");
    grid.type.maxTriple = row.integer("max_triple");
    grid.pariTypeId = row.integer("pari_type_id");
    grid.gridNumber = row.integer("grid_number");
    grid.validityDate = dateFromSeconds(row.date("end_date"));
    // Read as optional, so a grid without this value differs from one with an empty text.
    grid.pactole = row.optionalText("pactole");
    grid.sortOrder = row.integer("grid_sort_order");
    grid.statusId = row.integer("grid_status_id");
    grid.numtirInterne = row.integer("numtir_interne");
    grid.gameId = row.integer("game_id");
    grid.poolId = row.integer("pool_id");
    return grid;
}

// Maps the match columns that getOpenGrid adds to the row; the outcomes are appended by the
// caller, as they are spread over several rows.
TombraSportsEventDataModel match(const SqliteRow& row) {
    TombraSportsEventDataModel event;
    event.id = row.integer("tombra_event_id");
    event.eventId = row.integer("event_id");
    event.marketId = row.integer("market_id");
    event.sortOrder = row.integer("event_sort_order");
    event.team1 = row.text("team_1");
    event.team2 = row.text("team_2");
    event.statusId = row.integer("event_status_id");
    // A NULL date is not converted, and the event keeps the model's initial one.
    if (const auto when = row.date("event_date")) event.date = dateFromSeconds(*when);
    event.handicap = row.integer("handicap");
    return event;
}

}  // namespace

// Splits at commas and trims nothing. Empty pieces are kept so that positions hold: "1,N,2" gives
// three labels, "1,,2" gives an empty one in the middle, and "" gives a single empty label.
std::vector<std::string> TombraSportsOfferDataSource::outcomeLabels(const std::string& text) {
    std::vector<std::string> labels;
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        // For "1,N,2" the commas at 1 and 3 give substr(0, 1) and substr(2, 1); then no comma is
        // found, and the rest from 4 is the last label.
        labels.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return labels;
        start = comma + 1;
    }
}

platform::Result<std::vector<TombraSportsGridDataModel>, DBError> TombraSportsOfferDataSource::getOfferGrids(
    TombraSportsOfferGridStatus status, platform::Date now) {
    // Status and date must agree. A grid that ends exactly at `now` is no longer open, and one
    // still at status 1 after its end date is in neither list.
    const char* condition = status == TombraSportsOfferGridStatus::open ? "grid_status_id=1 AND end_date > ?"
                                                                        : "grid_status_id=3 AND end_date <= ?";
    const std::string sql = std::string(kGridColumns) +
                            "\n    from tombrafoot_grid AS g left JOIN tombrafoot_type AS t ON g.type_id = t.type_id"
                            "\n    WHERE " +
                            condition + "\n    ORDER BY sort_order ASC";
    // The time is bound to the single "?" of either condition, in seconds like end_date.
    return m_manager.queryOfferRows(sql, {secondsSince1970(now)}, grid);
}

platform::Result<TombraSportsGridDataModel, DBError> TombraSportsOfferDataSource::getOpenGrid(
    std::int64_t numtirInterne) {
    // Gives one row per outcome, with the grid and match columns repeated. The WHERE tests the
    // match's column, so a grid without matches gives no row and ends as elementNotFound. The text
    // is static because it does not depend on the arguments; the number is bound.
    static const std::string kSql =
        std::string(kGridColumns) +
        ",\n    e.id AS tombra_event_id, e.event_id, e.market_id, e.sort_order AS event_sort_order,\n"
        "    e.team_1, e.team_2, e.status_id AS event_status_id, e.event_date, e.handicap,\n"
        "    o.tombrafoot_event_id AS outcome_event_id, o.pos, o.label AS outcome_label, o.percentage\n"
        "    from tombrafoot_grid AS g\n"
        "    left JOIN tombrafoot_type AS t ON g.type_id = t.type_id\n"
        "    left JOIN tombrafoot_event AS e ON g.numtir_interne = e.numtir_interne\n"
        "    left JOIN tombrafoot_outcome AS o ON e.id = o.tombrafoot_event_id\n"
        "    where e.numtir_interne = ?\n"
        "    ORDER BY e.sort_order, o.pos";
    std::optional<TombraSportsGridDataModel> found;
    const auto result = SqliteDbManager::query(
        m_manager.offerDatabase(), SqliteDbManager::kOfferName, kSql, {numtirInterne}, [&found](const SqliteRow& row) {
            // The grid columns are the same in the rows of one grid, so they are mapped from the
            // first row alone.
            if (!found) {
                found = grid(row);
                found->events.emplace();
            }
            auto& events = *found->events;
            const auto eventId = row.integer("tombra_event_id");
            // A new match starts when the id differs from the last one, so the rows of a match
            // must follow each other, which is why the query sorts by match first. Rows with ids
            // 7, 7 and 8 give two matches, the first with two outcomes.
            if (events.empty() || events.back().id != eventId) events.push_back(match(row));
            // A match without outcome rows comes as one row of NULL outcome columns: no outcome.
            if (row.optionalInteger("outcome_event_id")) {
                events.back().outcomes.push_back(
                    {row.integer("pos"), row.text("outcome_label"), row.integer("percentage")});
            }
        });
    // Tested before `found`, so a query that fails after some rows does not pass for a complete
    // grid.
    if (result.isFailure()) return platform::err(result.error());
    if (!found) return platform::err(DBError::elementNotFound());
    return platform::ok(std::move(*found));
}

// None stands both for a grid that is not in the offer and for a failed query; the caller cannot
// tell them apart.
std::optional<std::pair<std::int64_t, platform::Date>> TombraSportsOfferDataSource::getGridStatusInOffer(
    std::int64_t numtirInterne) {
    static const std::string kSql =
        "SELECT end_date, status_id\n    from tombrafoot_grid\n    where numtir_interne = ?\n    limit 1";
    std::optional<std::pair<std::int64_t, platform::Date>> status;
    const auto result = SqliteDbManager::query(
        m_manager.offerDatabase(), SqliteDbManager::kOfferName, kSql, {numtirInterne}, [&status](const SqliteRow& row) {
            // The pair holds the status first and the date second, the reverse of the SELECT; the
            // columns are read by name, so their order there does not matter.
            if (!status) status = {row.integer("status_id"), dateFromSeconds(row.date("end_date"))};
        });
    if (result.isFailure()) return std::nullopt;
    return status;
}

}  // namespace quorva
