// The grid ends of the results file, as the results list and its calendar read them. Each line
// of the input is one grid's end: a whole number, a decimal, NULL, "x" and bytes, or text.
#include "FuzzDriver.h"
#include "Scratch.h"

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSource.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarSelection.h"
#include "platform/core/DateRange.h"
#include "platform/core/NumberReading.h"
#include "widgetshared/AppConstants.h"

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <optional>
#include <string_view>

namespace {

using quorva::TombraSportsCalendarSelection;

// Caps the rows writeResults inserts; input lines past the 64th are ignored.
constexpr std::size_t kMaxGrids = 64;

// The one row of tombrafoot_type has the id 7, which each inserted grid names as its type. fin_ts
// is declared INTEGER, so SQLite may convert what is bound to it: a decimal 3.0 is stored as the
// integer 3, and text that spells a number becomes that number.
constexpr const char* kSchema = R"sql(
CREATE TABLE tombrafoot_type (type_id INTEGER PRIMARY KEY, events_count INTEGER, sport_id INTEGER,
  product_id INTEGER, label TEXT, outcome_labels TEXT, barcode_id INTEGER, deeplink TEXT, max_stake INTEGER);
CREATE TABLE res_foot (res_foot_id INTEGER, pari_type_id INTEGER, event_id INTEGER, fin_ts INTEGER, pactole TEXT,
  numtir_interne INTEGER, game_id INTEGER, status_ref INTEGER, payment_ts INTEGER, gagnantes TEXT, rapports TEXT,
  pronostics TEXT, completed INTEGER, tombrafoot_type_id INTEGER);
INSERT INTO tombrafoot_type VALUES (7, 2, 1, 70, 'Loto 2', '1,N,2', 700, 'loto2', 50);
)sql";

// Binds parameter 1 of the insert by the first reading that fits, so the order of the branches
// decides the stored type. Whole numbers are tried before decimals, as a large 64-bit value would
// lose digits as a double. SQLITE_TRANSIENT has SQLite copy the bytes, so the view need not
// outlive the call.
void bindEnd(sqlite3_stmt* statement, std::string_view line) {
    if (line.empty() || line == "NULL") {
        sqlite3_bind_null(statement, 1);
    } else if (const auto whole = platform::NumberReading::integer<std::int64_t>(line)) {
        sqlite3_bind_int64(statement, 1, *whole);
    } else if (const auto decimal = platform::NumberReading::decimal(line)) {
        sqlite3_bind_double(statement, 1, *decimal);
    } else if (line.front() == 'x') {
        // The leading "x" is a marker and is not stored; "x" alone binds a blob of no bytes.
        sqlite3_bind_blob(statement, 1, line.data() + 1, static_cast<int>(line.size() - 1), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_text(statement, 1, line.data(), static_cast<int>(line.size()), SQLITE_TRANSIENT);
    }
}

// Each grid's end as the file now holds it: none for NULL, and whether a date holds it.
struct StoredEnd {
    bool null = false;
    // Empty while null is false means text, a blob or a number fromSeconds refuses; run expects
    // such a grid to be missing from the list.
    std::optional<platform::Date> date;
};

// Fills the file from the input, then reads each end back instead of trusting the text of the
// line, since the column's type may have changed the value on its way in. The result is keyed by
// grid number, which is how run finds the stored end of a listed grid.
std::map<std::int64_t, StoredEnd> writeResults(sqlite3* db, const std::string& input) {
    sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // ?2 is the grid's number, used for its id, its event and numtir_interne alike, so that rows
    // stay distinct even when their ends are equal. ?1 is the end, the only other column that
    // varies.
    sqlite3_prepare_v2(db, "INSERT INTO res_foot VALUES (?2, 11, ?2, ?1, NULL, ?2, 9, 1, NULL, NULL, NULL, NULL, 1, 7)", -1,
                       &insert, nullptr);
    std::string_view rest(input);
    // Grids are numbered from 1 in line order. An empty line in the middle is a grid without an
    // end, but a final newline adds none: "5\n" leaves rest empty after its first line.
    for (std::int64_t numtir = 1; numtir <= static_cast<std::int64_t>(kMaxGrids) && !rest.empty(); ++numtir) {
        const auto end = rest.find('\n');
        bindEnd(insert, rest.substr(0, end));
        sqlite3_bind_int64(insert, 2, numtir);
        sqlite3_step(insert);
        // A statement that has been stepped must be reset before it can be bound again. The old
        // bindings survive the reset, but both are overwritten in the next round.
        sqlite3_reset(insert);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    sqlite3_finalize(insert);
    std::map<std::int64_t, StoredEnd> stored;
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db, "SELECT numtir_interne, typeof(fin_ts), fin_ts FROM res_foot", -1, &read, nullptr);
    while (sqlite3_step(read) == SQLITE_ROW) {
        // typeof gives the type actually stored, which column_double alone would hide by turning
        // text or a blob into a number.
        const std::string_view type(reinterpret_cast<const char*>(sqlite3_column_text(read, 1)));
        StoredEnd end;
        end.null = type == "null";
        if (type == "integer" || type == "real") end.date = platform::DateRange::fromSeconds(sqlite3_column_double(read, 2));
        stored[sqlite3_column_int64(read, 0)] = end;
    }
    sqlite3_finalize(read);
    return stored;
}

// Takes the earliest and latest end as the data source gives them and checks the days the calendar
// would offer. No range at all is an accepted answer.
void checkRange(const std::pair<double, double>& ends) {
    // The outermost offsets in use around the world and zero, as the same moment can fall on
    // different days.
    for (const auto offset : {std::chrono::hours(-12), std::chrono::hours(0), std::chrono::hours(14)}) {
        const auto range = TombraSportsCalendarSelection::availableRange(ends.first, ends.second, offset);
        if (!range) continue;
        if (range->second < range->first) fuzz::fail("a calendar range that ends before it starts");
        for (const auto day : {range->first, range->second}) {
            const std::chrono::year_month_day date(day);
            if (!date.ok() || date.year() < std::chrono::year(1677) || date.year() > std::chrono::year(2263)) {
                fuzz::fail("a calendar day no date holds");
            }
            if (TombraSportsCalendarSelection::dayText(day).size() != 10) fuzz::fail("a calendar day written oddly");
        }
    }
}

void run(const std::string& input) {
    const auto folder = fuzz::Scratch::freshFolder("resultscalendar");
    sqlite3* db = nullptr;
    if (sqlite3_open((folder / ZNTWidgetCommon::AppConstants::resultsDatabaseFileName).c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and that handle still has to
        // be closed.
        sqlite3_close(db);
        return;
    }
    const auto stored = writeResults(db, input);
    // The writing connection is closed before the app's own classes open the file, so they meet a
    // finished database. This needs both statements finalized, which writeResults has done.
    sqlite3_close(db);

    quorva::SqliteDbManager manager([folder]() -> std::optional<std::string> { return folder.string(); });
    quorva::TombraSportsResultDataSource results(manager);
    const auto ends = results.getResultedGridsDateRange();
    checkRange(ends);

    const auto grids = results.getResultedGrids({}, {}, {}, {});
    if (grids.isFailure()) fuzz::fail("a file of ends only could not be listed");
    std::size_t listable = 0;
    // Counts the grids that must be listed: those without an end and those whose end a date holds.
    // The lines "5", "NULL" and "abc" give 2, as the text has neither.
    for (const auto& [numtir, end] : stored) listable += end.null || end.date ? 1 : 0;
    if (grids.value().size() != listable) fuzz::fail("a grid whose end a date holds was lost, or another listed");
    // The offset is zero here because the days compared below are cut from the validity dates
    // without any offset.
    const auto range = TombraSportsCalendarSelection::availableRange(ends.first, ends.second, std::chrono::seconds(0));
    std::optional<platform::Date> previous;
    bool nullSeen = false;
    for (const auto& grid : grids.value()) {
        const auto found = stored.find(grid.numtirInterne);
        if (found == stored.end()) fuzz::fail("a grid listed that the file does not hold");
        const auto& end = found->second;
        if (end.null) {
            // A missing end comes back as a default Date, which is the epoch. Such a grid skips
            // the order and range checks, but nullSeen makes any dated grid after it fail.
            if (grid.validityDate != platform::Date{}) fuzz::fail("a grid without an end not read as the epoch");
            nullSeen = true;
            continue;
        }
        if (!end.date) fuzz::fail("a grid whose end no date holds was listed");
        if (grid.validityDate != *end.date) fuzz::fail("a grid's end read as another date");
        // Newest first, the grids without an end last.
        if (nullSeen || (previous && grid.validityDate > *previous)) fuzz::fail("grids out of order");
        previous = grid.validityDate;
        if (range) {
            // floor rounds towards the past, so one second before the epoch belongs to the day
            // before it and not to day zero, as truncation would have it.
            const auto day = std::chrono::floor<std::chrono::days>(grid.validityDate);
            if (day < range->first || day > range->second) fuzz::fail("a listed grid outside the calendar's range");
        }
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("resultscalendar", fuzz::InputKind::text, 2048, run)
