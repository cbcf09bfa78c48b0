// Two workloads of the object store against plain SQLite writing and reading the same records,
// every field, in a schema of its own as one would write by hand, with the same durability (WAL,
// synchronous=FULL) and bound statements:
// - the bulk load: 1,000 validated bet slips with their bets and results saved in one
//   transaction, read back, and seen by an observer;
// - the cart: the app's 20-bet odds-betting cart saved through the cart's own storage (one
//   transaction, with the clean-up of orphaned snapshots) and read back, 1,000 times.
// The two sides alternate in pairs; each workload prints the median of the pair ratios with
// min and max. The bulk load is also counted in instructions under callgrind (valgrind), each
// side in a run of its own after a warm-up run, phase by phase; so is the cart, over fewer saves.
// `--count bulk` or `--count cart` prints only that.
// The last line is the cart's median ratio.

#include "app/Data/Source/Store/CartRealmModel.h"
#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Data/Source/Store/OddsBettingValidatedBetSlipRealmModel.h"
#include "app/Data/Source/Store/RealmConfiguration.h"
#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/WriteTransaction.h"

#include "tests/Support/TemporaryDirectory.h"

#include <sqlite3.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using quorva::OddsBettingValidatedBetRealmModel;
using quorva::OddsBettingValidatedBetResultRealmModel;
using quorva::OddsBettingValidatedBetSlipRealmModel;

// These sizes give 3,000 bets and 3,000 results for the bulk load. The number of pairs is odd, so
// the sorted ratios have a true middle one.
constexpr int slipCount = 1000;
constexpr int betsPerSlip = 3;
constexpr int pairs = 7;
constexpr int cartBets = 20;
constexpr int cartSaves = 1000;

// Both sides store this same list and check what they read against it. The content is fixed, so
// runs are comparable; fields not set here keep the record's defaults.
std::vector<OddsBettingValidatedBetSlipRealmModel> makeSlips() {
    std::vector<OddsBettingValidatedBetSlipRealmModel> slips;
    for (int s = 0; s < slipCount; ++s) {
        OddsBettingValidatedBetSlipRealmModel slip;
        slip.id = "slip-" + std::to_string(s);
        slip.privateType = 1;
        slip.totalWinnings = 42.5;
        slip.combinedStake = 10;
        // Slips are one second apart, in whole seconds, so the dates survive the conversion to
        // integer nanoseconds and back.
        slip.validationDate = platform::Date{} + std::chrono::seconds(1'700'000'000 + s);
        slip.serviceCartUId = "cart-" + std::to_string(s);
        for (int b = 0; b < betsPerSlip; ++b) {
            OddsBettingValidatedBetRealmModel bet;
            bet.id = slip.id + "-bet-" + std::to_string(b);
            // Three consecutive numbers per slip keep event identifiers distinct: slip 2, bet 1
            // gets 1000 + 6 + 1 = 1007, and its market 10070.
            bet.eventId = 1000 + s * betsPerSlip + b;
            bet.marketId = bet.eventId * 10;
            bet.eventName = "Home team - Away team";
            bet.marketLabel = "Match result";
            bet.selectedOutcome = "1";
            bet.odds = 1.85;
            bet.outcomePos = 1;
            bet.startTs = slip.validationDate;
            bet.finTs = slip.validationDate;
            bet.sportName = "Football";
            bet.compName = "Ligue 1";
            OddsBettingValidatedBetResultRealmModel result;
            // Derived from the bet's identifier, itself derived from the slip's, so it is unique
            // over the whole load, as the primary key of the plain table demands.
            result.id = bet.id + "-result";
            result.privateOutcomeResult = 1;
            result.score = "2-1";
            result.lastUpdated = slip.validationDate;
            bet.result = result;
            slip.betList.push_back(std::move(bet));
        }
        slips.push_back(std::move(slip));
    }
    return slips;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The measured part of one run: its wall time from start to the last phase, and when counting
// (under callgrind) the instructions of each phase, dumped on their own under its name.
class Phases {
public:
    // When not counting, no callgrind request is made and only the clock is used. The object is
    // passed by value, so each run times itself on its own copy.
    explicit Phases(bool counting) : m_counting(counting) {}
    // Callgrind is started with collecting off, so this toggle turns it on; what ran earlier, such
    // as opening the database, is not counted.
    void start() {
        if (m_counting) CALLGRIND_TOGGLE_COLLECT;
        m_start = std::chrono::steady_clock::now();
    }
    // The clock is read before the dump, so writing the last dump is not part of the elapsed time.
    // A dump also resets callgrind's counters, which is why each file holds the instructions of
    // its own phase alone.
    void end(const char* phase) {
        m_end = std::chrono::steady_clock::now();
        if (m_counting) CALLGRIND_DUMP_STATS_AT(phase);
    }
    // The second toggle turns collecting off again. The time returned runs to the last end() and
    // not to this call, so at least one phase must have been ended before.
    double stop() {
        if (m_counting) CALLGRIND_TOGGLE_COLLECT;
        return seconds(m_end - m_start);
    }

private:
    bool m_counting;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_end;
};

// In WAL mode SQLite keeps a log and a shared-memory file beside the database. Both go with it,
// since a log left behind must not meet a new database of the same name. Removing a file that does
// not exist is no error.
void removeStore(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

double runObjectStore(const std::filesystem::path& directory, const std::vector<OddsBettingValidatedBetSlipRealmModel>& slips,
                      Phases phases) {
    // Each run begins without the records of the one before; the checks at the end expect exactly
    // this run's slips.
    removeStore(directory / "db.realm");
    auto configuration = *quorva::RealmConfiguration::configuration(directory.string());
    auto queue = std::make_shared<platform::ManualQueue>();
    // With a manual queue, notifications are delivered when this function runs the queue, which
    // lets the delivery be a phase of its own.
    configuration.notificationQueue = queue;
    auto store = platform::ObjectStore::open(configuration).value();
    std::size_t observed = 0;
    // The callback writes to a local variable by reference, so it must not run after this function
    // returns. It overwrites the number each time, leaving that of the last change delivered.
    auto token = store->observe<OddsBettingValidatedBetSlipRealmModel>(
        platform::Query::all(),
        [&](const platform::CollectionChange<OddsBettingValidatedBetSlipRealmModel>& change) { observed = change.insertions.size(); });
    // Whatever the registration itself queued is delivered now, before the clock starts, so that
    // the delivery phase has only the bulk write's change to carry.
    queue->runUntilIdle();

    phases.start();
    // The observer's change set is computed at the commit, its delivery waits on the queue.
    if (store->write([&](platform::WriteTransaction& realm) { realm.add(slips); }).isFailure()) std::abort();
    phases.end("write and change set");
    // The read comes before the queue is run, so its cost and the observer's stay in separate
    // phases.
    auto read = store->objects<OddsBettingValidatedBetSlipRealmModel>().value();
    phases.end("read");
    queue->runUntilIdle();
    phases.end("delivery");
    const double elapsed = phases.stop();
    // Checked after the time is taken: every slip was read, the observer saw each one as an
    // insertion, and the last slip has its 3 bets. A run that lost records ends the program
    // instead of giving a flattering time.
    if (read.size() != slips.size() || observed != slips.size() || read.back().betList.size() != betsPerSlip) std::abort();
    return elapsed;
}

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

// One statement, prepared once.
class Statement {
public:
    // Compiling happens here, so statements built before the clock starts cost the measured part
    // only their binding and stepping. A query that does not fit the schema aborts at once.
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK) std::abort();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    // A copy would share the handle, and both destructors would finalize it.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the string must stay alive
    // and unchanged until the statement has run. The callers bind fields of records that outlive
    // the call to run(). Positions count from 1 here, while the columns read below count from 0.
    Statement& text(int i, const std::string& v) {
        sqlite3_bind_text(m_statement, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        return *this;
    }
    Statement& integer(int i, std::int64_t v) {
        sqlite3_bind_int64(m_statement, i, v);
        return *this;
    }
    Statement& real(int i, double v) {
        sqlite3_bind_double(m_statement, i, v);
        return *this;
    }
    Statement& null(int i) {
        sqlite3_bind_null(m_statement, i);
        return *this;
    }
    // Dates are stored as nanoseconds since the epoch. The 1,700,000,000 seconds used here become
    // 1.7e18, within the 9.2e18 a signed 64-bit integer can hold. dateAt() is the inverse.
    Statement& date(int i, platform::Date v) {
        return integer(i, std::chrono::duration_cast<std::chrono::nanoseconds>(v.time_since_epoch()).count());
    }
    // For statements that return no rows: one step does all the work, and a violated constraint
    // aborts. The reset makes the statement ready for new values but keeps the old bindings, so a
    // caller has to bind every parameter that changes.
    void run() {
        if (sqlite3_step(m_statement) != SQLITE_DONE) std::abort();
        sqlite3_reset(m_statement);
    }
    // False means the end of the rows or an error alike. The callers compare what they read with
    // what they wrote, so a read cut short is still noticed.
    bool row() { return sqlite3_step(m_statement) == SQLITE_ROW; }
    // Lets a query that was stepped to its end be run again from its first row.
    void reset() { sqlite3_reset(m_statement); }
    bool isNull(int i) const { return sqlite3_column_type(m_statement, i) == SQLITE_NULL; }
    std::int64_t integerAt(int i) const { return sqlite3_column_int64(m_statement, i); }
    double realAt(int i) const { return sqlite3_column_double(m_statement, i); }
    // The text is asked for before its length, since the first call may convert the value and the
    // second then gives the size of the converted text. It is copied because SQLite's pointer
    // lasts only until the next step. NULL becomes an empty string.
    std::string textAt(int i) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, i));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, i))) : std::string();
    }
    platform::Date dateAt(int i) const { return platform::Date{} + std::chrono::duration_cast<platform::Date::duration>(std::chrono::nanoseconds(integerAt(i))); }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// The plain side's own schema, as one would write it for these records by hand: every field a
// column, a bet's slip and position in the bet's row, snapshots keyed by their identifiers.
constexpr const char* kPlainBulkSchema =
    "CREATE TABLE slip (id TEXT PRIMARY KEY NOT NULL, privateType INTEGER NOT NULL, totalWinnings REAL NOT NULL,"
    " combinedStake INTEGER NOT NULL, combinedTotalOdds REAL NOT NULL, multipleStake INTEGER NOT NULL,"
    " multipleType INTEGER NOT NULL, multipleTotalStake INTEGER NOT NULL, validationDate INTEGER NOT NULL,"
    " serviceCartUId TEXT NOT NULL, isServiceCartValidated INTEGER NOT NULL, isCombiBoosted INTEGER NOT NULL,"
    " combinedBoostPercentage REAL NOT NULL, combinedBoostAdditionalWinnings REAL NOT NULL,"
    " combinedBoostGridId TEXT NOT NULL);"
    "CREATE TABLE bet_result (id TEXT PRIMARY KEY NOT NULL, lastUpdated INTEGER NOT NULL,"
    " privateOutcomeResult INTEGER NOT NULL, score TEXT NOT NULL);"
    "CREATE TABLE bet (id TEXT PRIMARY KEY NOT NULL, slip TEXT NOT NULL, position INTEGER NOT NULL,"
    " marketId INTEGER NOT NULL, eventId INTEGER NOT NULL, eventName TEXT NOT NULL, indexList INTEGER NOT NULL,"
    " marketLabel TEXT NOT NULL, marketType INTEGER NOT NULL, odds REAL NOT NULL, selectedOutcome TEXT NOT NULL,"
    " outcomePos INTEGER NOT NULL, stake INTEGER NOT NULL, winnings REAL NOT NULL, startTs INTEGER NOT NULL,"
    " finTs INTEGER NOT NULL, result TEXT, sportId INTEGER NOT NULL, sportName TEXT NOT NULL, compId INTEGER NOT NULL,"
    " compName TEXT NOT NULL, compFlag TEXT NOT NULL, statId INTEGER NOT NULL, isBoostEnabled INTEGER NOT NULL);"
    "CREATE INDEX bet_by_slip ON bet (slip, position);";

double runPlainSqlite(const std::filesystem::path& directory, const std::vector<OddsBettingValidatedBetSlipRealmModel>& slips,
                      Phases phases) {
    // The file, schema and insert statements are prepared before the clock starts, as the store's
    // side opens its store before it. The same records then go through a write phase and a read
    // phase; this side has no observer.
    const auto file = directory / "plain.sqlite";
    removeStore(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    // Neither setting can be changed inside a transaction, so they come first. With FULL in WAL
    // mode, every commit waits for the log to reach the disk.
    exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    exec(db, kPlainBulkSchema);
    // No column names are given, so the parameters follow the column order of the schema: 15 for a
    // slip, 24 for a bet and 4 for a result. A column added or moved there changes the numbers
    // bound below.
    Statement insertSlip(db, "INSERT INTO slip VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Statement insertBet(db, "INSERT INTO bet VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Statement insertResult(db, "INSERT INTO bet_result VALUES (?, ?, ?, ?)");

    phases.start();
    // Takes the write lock at once, and puts all 1,000 slips under one commit, so the load pays
    // for one synchronisation to disk and not one per row.
    exec(db, "BEGIN IMMEDIATE");
    for (const auto& slip : slips) {
        // Each binding call returns the statement, so a row is written as one chain that ends in
        // run().
        insertSlip.text(1, slip.id).integer(2, slip.privateType).real(3, slip.totalWinnings).integer(4, slip.combinedStake)
            .real(5, slip.combinedTotalOdds).integer(6, slip.multipleStake).integer(7, slip.multipleType)
            .integer(8, slip.multipleTotalStake).date(9, slip.validationDate).text(10, slip.serviceCartUId)
            .integer(11, slip.isServiceCartValidated).integer(12, slip.isCombiBoosted)
            .real(13, slip.combinedBoostPercentage).real(14, slip.combinedBoostAdditionalWinnings)
            .text(15, slip.combinedBoostGridId).run();
        for (std::size_t i = 0; i < slip.betList.size(); ++i) {
            const auto& bet = slip.betList[i];
            // A bet without a result writes no row here and a NULL reference below.
            if (bet.result) {
                insertResult.text(1, bet.result->id).date(2, bet.result->lastUpdated)
                    .integer(3, bet.result->privateOutcomeResult).text(4, bet.result->score).run();
            }
            // The list index is stored as the position, which is what lets the read restore the
            // order of the bets.
            insertBet.text(1, bet.id).text(2, slip.id).integer(3, static_cast<std::int64_t>(i)).integer(4, bet.marketId)
                .integer(5, bet.eventId).text(6, bet.eventName).integer(7, bet.indexList).text(8, bet.marketLabel)
                .integer(9, bet.marketType).real(10, bet.odds).text(11, bet.selectedOutcome).integer(12, bet.outcomePos)
                .integer(13, bet.stake).real(14, bet.winnings).date(15, bet.startTs).date(16, bet.finTs);
            // NULL has to be bound explicitly: resetting keeps earlier values, so a bet without a
            // result would otherwise point to the result of the bet before it.
            if (bet.result) insertBet.text(17, bet.result->id);
            else insertBet.null(17);
            insertBet.integer(18, bet.sportId).text(19, bet.sportName).integer(20, bet.compId).text(21, bet.compName)
                .text(22, bet.compFlag).integer(23, bet.statId).integer(24, bet.isBoostEnabled).run();
        }
    }
    // The commit belongs to the write phase, because the wait for the disk happens here.
    exec(db, "COMMIT");
    phases.end("write");

    // Read back into the same records, every field.
    std::vector<OddsBettingValidatedBetSlipRealmModel> read;
    {
        // The columns come out as 0 to 14 for the slip, 15 to 35 for the bet and 36 to 39 for the
        // result, and the reads below use these numbers. The left joins keep slips without bets
        // and bets without results. Sorting by rowid gives the insertion order; by identifier,
        // "slip-10" would come before "slip-2" and the final comparison would fail.
        Statement query(db, "SELECT s.*, b.id, b.marketId, b.eventId, b.eventName, b.indexList, b.marketLabel,"
                            " b.marketType, b.odds, b.selectedOutcome, b.outcomePos, b.stake, b.winnings, b.startTs,"
                            " b.finTs, b.sportId, b.sportName, b.compId, b.compName, b.compFlag, b.statId, b.isBoostEnabled,"
                            " r.id, r.lastUpdated, r.privateOutcomeResult, r.score FROM slip s"
                            " LEFT JOIN bet b ON b.slip = s.id LEFT JOIN bet_result r ON r.id = b.result"
                            " ORDER BY s.rowid, b.position");
        while (query.row()) {
            // The sort puts the rows of a slip together, so a new identifier starts a new slip.
            // With 3 bets each, slips are made at rows 1, 4, 7 and so on, and the rows between
            // only add a bet.
            if (read.empty() || read.back().id != query.textAt(0)) {
                OddsBettingValidatedBetSlipRealmModel slip;
                slip.id = query.textAt(0);
                slip.privateType = query.integerAt(1);
                slip.totalWinnings = query.realAt(2);
                slip.combinedStake = query.integerAt(3);
                slip.combinedTotalOdds = query.realAt(4);
                slip.multipleStake = query.integerAt(5);
                slip.multipleType = query.integerAt(6);
                slip.multipleTotalStake = query.integerAt(7);
                slip.validationDate = query.dateAt(8);
                slip.serviceCartUId = query.textAt(9);
                slip.isServiceCartValidated = query.integerAt(10) != 0;
                slip.isCombiBoosted = query.integerAt(11) != 0;
                slip.combinedBoostPercentage = query.realAt(12);
                slip.combinedBoostAdditionalWinnings = query.realAt(13);
                slip.combinedBoostGridId = query.textAt(14);
                read.push_back(std::move(slip));
            }
            // A slip with no bets still gives one row, with the bet's columns NULL; the slip is
            // kept with an empty list.
            if (query.isNull(15)) continue;
            OddsBettingValidatedBetRealmModel bet;
            bet.id = query.textAt(15);
            bet.marketId = query.integerAt(16);
            bet.eventId = query.integerAt(17);
            bet.eventName = query.textAt(18);
            bet.indexList = query.integerAt(19);
            bet.marketLabel = query.textAt(20);
            bet.marketType = query.integerAt(21);
            bet.odds = query.realAt(22);
            bet.selectedOutcome = query.textAt(23);
            bet.outcomePos = query.integerAt(24);
            bet.stake = query.integerAt(25);
            bet.winnings = query.realAt(26);
            bet.startTs = query.dateAt(27);
            bet.finTs = query.dateAt(28);
            bet.sportId = query.integerAt(29);
            bet.sportName = query.textAt(30);
            bet.compId = query.integerAt(31);
            bet.compName = query.textAt(32);
            bet.compFlag = query.textAt(33);
            bet.statId = query.integerAt(34);
            bet.isBoostEnabled = query.integerAt(35) != 0;
            // The result's identifier is a primary key declared NOT NULL, so NULL here can only
            // mean that the join found no result.
            if (!query.isNull(36)) {
                OddsBettingValidatedBetResultRealmModel result;
                result.id = query.textAt(36);
                result.lastUpdated = query.dateAt(37);
                result.privateOutcomeResult = query.integerAt(38);
                result.score = query.textAt(39);
                bet.result = std::move(result);
            }
            read.back().betList.push_back(std::move(bet));
        }
    }
    // Ends after the block above, so finalizing the query counts as reading.
    phases.end("read");
    const double elapsed = phases.stop();
    // Compares whole records in order, after the time is taken. A column bound or read at the
    // wrong position shows up here when the two values differ.
    if (read != slips) std::abort();
    sqlite3_close_v2(db);  // closes once the insert statements are finalized, at the end of this scope
    return elapsed;
}

// The cart as the app stores it: 20 bets on different events, each with the snapshots of its
// event, market, outcome button, competition and sport (a few competitions and sports shared).
quorva::CartRealmModel makeCart() {
    // The content is fixed, and every bet gets all five snapshots; the plain side dereferences
    // each of them without a check.
    quorva::CartRealmModel cart;
    cart.id = "5C2B7E1A-0D4F-4E8B-9A61-3F2C8D7B6E10";
    cart.creationDate = platform::Date{} + std::chrono::seconds(1'700'000'000);
    for (int b = 0; b < cartBets; ++b) {
        quorva::CartBetRealmModel bet;
        bet.id = "bet-" + std::to_string(b);
        bet.stake = 200 + b;
        // Events are all different, while 2 sports and 4 competitions are shared: bet 5 has event
        // 900005, sport 2 and competition 101. Both remainders follow the parity of the bet, so a
        // competition always goes with the same sport: 100 and 102 with sport 1, 101 and 103 with
        // sport 2.
        const std::int64_t eventId = 900000 + b;
        const std::int64_t sportId = 1 + b % 2;
        const std::int64_t compId = 100 + b % 4;
        // Bet 3 starts 3 hours after the cart's creation and ends 5 hours after it.
        bet.offer = quorva::Offer1N2RealmModel(eventId, cart.creationDate + std::chrono::hours(b),
                                               cart.creationDate + std::chrono::hours(b + 2), compId, sportId,
                                               "Home team " + std::to_string(b) + " - Away team", 4000 + b);
        // The market's identifier is ten times the event's, 9000050 for bet 5, and the button
        // below refers to the same number. Every third bet is boosted: 0, 3, up to 18, seven in
        // all.
        bet.market = quorva::MarketRealmModel(eventId, "Match result", "", 1, 1, eventId * 10, 1, "", 1, b % 3 == 0);
        bet.button = quorva::ButtonRealmModel(eventId * 10, "1", 1.85 + b / 100.0, 1, 0, 1, 0, "Home team");
        bet.comp = quorva::CompRealmModel(compId, "Competition " + std::to_string(compId), compId, sportId, "FR");
        bet.sport = quorva::SportsRealmModel(sportId, sportId == 1 ? "Football" : "Tennis", sportId);
        cart.betList.push_back(std::move(bet));
    }
    return cart;
}

// The cart saved and read back through the app's cart storage.
double runCartObjectStore(const std::filesystem::path& directory, quorva::CartRealmModel cart, int saves = cartSaves,
                          bool counting = false) {
    // The cart is taken by value because each save changes its stake; the caller's cart stays as
    // it was for the next pair.
    removeStore(directory / "db.realm");
    auto queue = std::make_shared<platform::ManualQueue>();
    // The cart storage finds its store through this shared environment, so it must be set before
    // the first use. The factory captures the folder and the queue by value, so it does not depend
    // on this function's variables. Nothing here runs the queue, so delivering notifications is no
    // part of the time.
    quorva::RealmDB::setEnvironment({[directory, queue] {
                                         auto configuration = quorva::RealmConfiguration::configuration(directory.string());
                                         if (configuration) configuration->notificationQueue = queue;
                                         return configuration;
                                     },
                                     queue, [] {}});
    quorva::CartDataSource dataSource(std::make_shared<quorva::DeleteRealmBetChildrenHelper>());
    // A store that cannot be opened ends the program here, before the clock starts.
    if (!quorva::RealmDB::realm()) std::abort();

    if (counting) CALLGRIND_TOGGLE_COLLECT;
    const auto start = std::chrono::steady_clock::now();
    for (int save = 0; save < saves; ++save) {
        // A new stake on every save makes each one a real change, and lets the comparison below
        // notice a cart left over from the save before.
        cart.combinedStake = save;
        if (dataSource.save(cart).isFailure()) std::abort();
        const auto stored = dataSource.storedCarts();
        // One cart must come back, equal in every compared field: saving the same identifier again
        // updates it and adds none. The comparison is inside the timed loop on the plain side too,
        // so it weighs on both.
        if (stored.size() != 1 || stored.front() != cart) std::abort();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (counting) CALLGRIND_TOGGLE_COLLECT;
    // Called once the time is taken, so clearing the shared state is not measured; the next run
    // sets the environment again.
    quorva::RealmDB::resetForTesting();
    return seconds(elapsed);
}

// For table "sport", columns sportId, sport and sortOrder, and key sportId, the end of the
// statement reads "ON CONFLICT(sportId) DO UPDATE SET sport = excluded.sport, sortOrder =
// excluded.sortOrder". Parameters are numbered in the order of the given columns, not of the
// schema. The key must be a unique column, and at least one other column is needed or the SET list
// would be empty. Names are put in as they are.
std::string upsert(const std::string& table, const std::vector<std::string>& columns, const std::string& key) {
    std::string names;
    std::string values;
    std::string updates;
    for (const auto& column : columns) {
        names += (names.empty() ? "" : ", ") + column;
        values += values.empty() ? "?" : ", ?";
        // The key is left out of the update, since it already matches; "excluded" is SQL's name
        // for the row that could not be inserted.
        if (column != key) updates += (updates.empty() ? "" : ", ") + column + " = excluded." + column;
    }
    return "INSERT INTO " + table + " (" + names + ") VALUES (" + values + ") ON CONFLICT(" + key + ") DO UPDATE SET " +
           updates;
}

// The plain side's own schema for the cart: a bet's cart (or stored slip) and position in the
// bet's row, each snapshot kind a table keyed by its identifier, the combi-boost bets that share
// competitions and sports.
constexpr const char* kPlainCartSchema =
    "CREATE TABLE cart (id TEXT PRIMARY KEY NOT NULL, combinedStake INTEGER NOT NULL, multipleStake INTEGER NOT NULL,"
    " multipleType INTEGER NOT NULL, creationDate INTEGER NOT NULL, lastUserTypeSelection INTEGER NOT NULL);"
    "CREATE TABLE cart_bet (id TEXT PRIMARY KEY NOT NULL, cart TEXT, slip TEXT, position INTEGER NOT NULL,"
    " stake INTEGER NOT NULL, event INTEGER, market INTEGER, button TEXT, comp INTEGER, sport INTEGER);"
    "CREATE INDEX cart_bet_by_cart ON cart_bet (cart, position);"
    "CREATE TABLE event (eventId INTEGER PRIMARY KEY, startTs INTEGER NOT NULL, finTs INTEGER NOT NULL,"
    " compRef INTEGER NOT NULL, sportId INTEGER NOT NULL, match TEXT NOT NULL, statId INTEGER NOT NULL);"
    "CREATE TABLE market (marketId INTEGER PRIMARY KEY, eventId INTEGER NOT NULL, lib TEXT NOT NULL,"
    " handicap TEXT NOT NULL, pariTypeRef INTEGER NOT NULL, statusRef INTEGER NOT NULL, indexList INTEGER NOT NULL,"
    " authorizationExclusion TEXT NOT NULL, pos INTEGER NOT NULL, isBoostEnabled INTEGER NOT NULL);"
    "CREATE TABLE button (buttonId TEXT PRIMARY KEY NOT NULL, marketId INTEGER NOT NULL, lib TEXT NOT NULL,"
    " cote REAL NOT NULL, pos INTEGER NOT NULL, tendance INTEGER NOT NULL, status INTEGER NOT NULL,"
    " winner INTEGER NOT NULL, team TEXT NOT NULL);"
    "CREATE TABLE comp (compId INTEGER PRIMARY KEY, comp TEXT NOT NULL, compOrder INTEGER NOT NULL,"
    " sportRef INTEGER NOT NULL, compFlag TEXT NOT NULL);"
    "CREATE TABLE sport (sportId INTEGER PRIMARY KEY, sport TEXT NOT NULL, sortOrder INTEGER NOT NULL);"
    "CREATE TABLE combi_bonus_bet (id TEXT PRIMARY KEY NOT NULL, sport INTEGER, comp INTEGER);";

// The same cart saved and read back with plain statements over that schema: the upserts, the
// bets of other carts and past the list's end removed, the clean-up of snapshots no bet uses,
// one join to read.
double runCartPlainSqlite(const std::filesystem::path& directory, quorva::CartRealmModel cart, int saves = cartSaves,
                          bool counting = false) {
    // As in the bulk load, the file, schema and statements are ready before the clock starts. Each
    // pass of the loop is then one save in its own transaction followed by one complete read.
    const auto file = directory / "plain-cart.sqlite";
    removeStore(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    exec(db, kPlainCartSchema);
    {
        Statement deleteOtherCarts(db, "DELETE FROM cart WHERE id <> ?");
        // The parameter numbers bound in the loop follow the column lists given here, so the two
        // must be changed together.
        Statement offer(db, upsert("event", {"eventId", "startTs", "finTs", "compRef", "sportId", "match", "statId"},
                                   "eventId"));
        Statement market(db, upsert("market", {"eventId", "lib", "handicap", "pariTypeRef", "statusRef", "marketId",
                                               "indexList", "authorizationExclusion", "pos", "isBoostEnabled"},
                                    "marketId"));
        // The identifier stands last in this list, so it is parameter 9, although it is the first
        // column of the table.
        Statement button(db, upsert("button", {"marketId", "lib", "cote", "pos", "tendance", "status", "winner", "team",
                                               "buttonId"},
                                    "buttonId"));
        Statement comp(db, upsert("comp", {"compId", "comp", "compOrder", "sportRef", "compFlag"}, "compId"));
        Statement sport(db, upsert("sport", {"sportId", "sport", "sortOrder"}, "sportId"));
        // The slip column is not in the list: a new row gets NULL there, which marks it as a
        // cart's bet for the clean-up, and an update leaves it alone.
        Statement bet(db, upsert("cart_bet", {"id", "cart", "position", "stake", "event", "market", "button", "comp", "sport"},
                                 "id"));
        Statement saveCart(db, upsert("cart", {"id", "combinedStake", "multipleStake", "multipleType", "creationDate",
                                               "lastUserTypeSelection"},
                                      "id"));
        // IS NOT also holds when the cart is NULL, where <> would give NULL and keep the row. With
        // 20 bets, positions 0 to 19 stay and a former 21st bet at position 20 goes. Bets that
        // belong to a stored slip are never touched.
        Statement orphanBets(db, "DELETE FROM cart_bet WHERE slip IS NULL AND (cart IS NOT ? OR position >= ?)");
        Statement orphanOffers(db, "DELETE FROM event WHERE NOT EXISTS (SELECT 1 FROM cart_bet b WHERE b.event = event.eventId)");
        Statement orphanMarkets(db, "DELETE FROM market WHERE NOT EXISTS (SELECT 1 FROM cart_bet b"
                                    " WHERE b.market = market.marketId)");
        Statement orphanButtons(db, "DELETE FROM button WHERE NOT EXISTS (SELECT 1 FROM cart_bet b"
                                    " WHERE b.button = button.buttonId)");
        // Sports, like competitions below, can also be held by a combi-boost bet, so a snapshot
        // goes only when neither table refers to it.
        Statement orphanSports(db, "DELETE FROM sport WHERE NOT EXISTS (SELECT 1 FROM cart_bet b WHERE"
                                   " b.sport = sport.sportId) AND NOT EXISTS (SELECT 1 FROM"
                                   " combi_bonus_bet b WHERE b.sport = sport.sportId)");
        Statement orphanComps(db, "DELETE FROM comp WHERE NOT EXISTS (SELECT 1 FROM cart_bet b WHERE"
                                  " b.comp = comp.compId) AND NOT EXISTS (SELECT 1 FROM"
                                  " combi_bonus_bet b WHERE b.comp = comp.compId)");
        // The columns are 0 to 5 for the cart, 6 and 7 for the bet, 8 to 14 for the event, 15 to
        // 24 for the market, 25 to 33 for the button, 34 to 38 for the competition and 39 to 41
        // for the sport. The inner joins return only bets that have all five snapshots, and a cart
        // without bets gives no row, which holds for the cart stored here.
        Statement read(db, "SELECT c.id, c.combinedStake, c.multipleStake, c.multipleType, c.creationDate,"
                           " c.lastUserTypeSelection, b.id, b.stake,"
                           " o.eventId, o.startTs, o.finTs, o.compRef, o.sportId, o.match, o.statId,"
                           " m.eventId, m.lib, m.handicap, m.pariTypeRef, m.statusRef, m.marketId, m.indexList,"
                           " m.authorizationExclusion, m.pos, m.isBoostEnabled,"
                           " u.marketId, u.lib, u.cote, u.pos, u.tendance, u.status, u.winner, u.team, u.buttonId,"
                           " k.compId, k.comp, k.compOrder, k.sportRef, k.compFlag, s.sportId, s.sport, s.sortOrder"
                           " FROM cart c JOIN cart_bet b ON b.cart = c.id"
                           " JOIN event o ON o.eventId = b.event JOIN market m ON m.marketId = b.market"
                           " JOIN button u ON u.buttonId = b.button JOIN comp k ON k.compId = b.comp"
                           " JOIN sport s ON s.sportId = b.sport ORDER BY c.rowid, b.position");

        if (counting) CALLGRIND_TOGGLE_COLLECT;
        const auto start = std::chrono::steady_clock::now();
        for (int save = 0; save < saves; ++save) {
            cart.combinedStake = save;
            // Each save has its own transaction, so over 1,000 saves the wait for the disk at
            // commit is paid 1,000 times.
            exec(db, "BEGIN IMMEDIATE");
            // The cart being saved is spared, so its row is updated in place further down.
            deleteOtherCarts.text(1, cart.id).run();
            for (std::size_t i = 0; i < cart.betList.size(); ++i) {
                const auto& b = cart.betList[i];
                const auto& o = *b.offer;
                offer.integer(1, o.eventId).date(2, o.startTs).date(3, o.finTs).integer(4, o.compRef).integer(5, o.sportId)
                    .text(6, o.match).integer(7, o.statId).run();
                const auto& m = *b.market;
                market.integer(1, m.eventId).text(2, m.lib).text(3, m.handicap).integer(4, m.pariTypeRef)
                    .integer(5, m.statusRef).integer(6, m.marketId).integer(7, m.indexList).text(8, m.authorizationExclusion)
                    .integer(9, m.pos).integer(10, m.isBoostEnabled ? 1 : 0).run();
                const auto& u = *b.button;
                button.integer(1, u.marketId).text(2, u.lib).real(3, u.cote).integer(4, u.pos).integer(5, u.tendance)
                    .integer(6, u.status).integer(7, u.winner).text(8, u.team).text(9, u.buttonId).run();
                // Shared snapshots are written once per bet, so the 4 competitions take 20 upserts
                // per save; all but the first for each competition write the same values again.
                const auto& k = *b.comp;
                comp.integer(1, k.compId).text(2, k.comp).integer(3, k.compOrder).integer(4, k.sportRef).text(5, k.compFlag).run();
                const auto& s = *b.sport;
                sport.integer(1, s.sportId).text(2, s.sport).integer(3, s.sortOrder).run();
                // The references are the keys of the snapshots just written, and the list index
                // becomes the position that the read sorts by.
                bet.text(1, b.id).text(2, cart.id).integer(3, static_cast<std::int64_t>(i)).integer(4, b.stake)
                    .integer(5, o.eventId).integer(6, m.marketId).text(7, u.buttonId).integer(8, k.compId)
                    .integer(9, s.sportId).run();
            }
            saveCart.text(1, cart.id).integer(2, cart.combinedStake).integer(3, cart.multipleStake)
                .integer(4, cart.multipleType).date(5, cart.creationDate).integer(6, cart.privateLastUserTypeSelection).run();
            // Runs after the upserts have given the current bets their positions, so whatever lies
            // at or beyond the list's size is left from a longer list.
            orphanBets.text(1, cart.id).integer(2, static_cast<std::int64_t>(cart.betList.size())).run();
            // These must follow the removal of bets, because a snapshot counts as used while any
            // bet row still refers to it. Their order among themselves does not matter: each looks
            // only at the bet tables.
            for (Statement* orphans : {&orphanOffers, &orphanMarkets, &orphanButtons, &orphanSports, &orphanComps}) {
                orphans->run();
            }
            exec(db, "COMMIT");

            std::vector<quorva::CartRealmModel> stored;
            // The read starts after the commit, so it sees the cart just saved.
            while (read.row()) {
                // All rows of one cart are consecutive, so the cart is made at its first row and
                // the other 19 rows only add their bet.
                if (stored.empty() || stored.back().id != read.textAt(0)) {
                    // The constructor's order is not that of the columns: the last user selection,
                    // column 5, comes second, and the stakes, type and date follow the empty list
                    // of bets.
                    stored.emplace_back(read.textAt(0), read.integerAt(5), std::vector<quorva::CartBetRealmModel>{},
                                        read.integerAt(1), read.integerAt(2), read.integerAt(3), read.dateAt(4));
                }
                quorva::CartBetRealmModel b;
                b.id = read.textAt(6);
                b.stake = read.integerAt(7);
                b.offer = quorva::Offer1N2RealmModel(read.integerAt(8), read.dateAt(9), read.dateAt(10), read.integerAt(11),
                                                     read.integerAt(12), read.textAt(13), read.integerAt(14));
                b.market = quorva::MarketRealmModel(read.integerAt(15), read.textAt(16), read.textAt(17), read.integerAt(18),
                                                    read.integerAt(19), read.integerAt(20), read.integerAt(21),
                                                    read.textAt(22), read.integerAt(23), read.integerAt(24) != 0);
                b.button = quorva::ButtonRealmModel(read.integerAt(25), read.textAt(26), read.realAt(27), read.integerAt(28),
                                                    read.integerAt(29), read.integerAt(30), read.integerAt(31),
                                                    read.textAt(32));
                // The constructor call takes no button identifier, so the stored one is put in
                // afterwards; the join and the comparison both depend on it.
                b.button->buttonId = read.textAt(33);
                b.comp = quorva::CompRealmModel(read.integerAt(34), read.textAt(35), read.integerAt(36), read.integerAt(37),
                                                read.textAt(38));
                b.sport = quorva::SportsRealmModel(read.integerAt(39), read.textAt(40), read.integerAt(41));
                stored.back().betList.push_back(std::move(b));
            }
            // The query was stepped to its end; the next save reads it again from the first row.
            read.reset();
            // The same check as on the store's side, and likewise inside the timed loop.
            if (stored.size() != 1 || stored.front() != cart) std::abort();
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (counting) CALLGRIND_TOGGLE_COLLECT;
        sqlite3_close(db);  // statements are finalized first, at the end of this block
        return seconds(elapsed);
    }
}

// Each ratio is the object store's time over plain SQLite's, so 2 means that the store took twice
// as long.
struct Ratios {
    double median;
    double min;
    double max;
};

// Runs the two sides alternately, A B then B A, and summarises the pair ratios.
template <class Ours, class Baseline>
Ratios alternate(const char* name, Ours ours, Baseline baseline) {
    // Ratios are taken within a pair, whose two runs are close in time, so a slow spell of the
    // machine affects both sides and largely cancels out.
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        double a = 0;
        double b = 0;
        // Changing which side goes first spreads the effect of running second, such as warmer
        // caches, over both sides.
        if (pair % 2 == 0) {
            a = ours();
            b = baseline();
        } else {
            b = baseline();
            a = ours();
        }
        std::printf("%s pair %d: object store %.1f ms, plain SQLite %.1f ms\n", name, pair + 1, a * 1000, b * 1000);
        ratios.push_back(a / b);
    }
    std::sort(ratios.begin(), ratios.end());
    // With 7 sorted ratios, index 3 is the fourth, with three on each side. At least one pair is
    // needed, since front() and back() require a non-empty list.
    return {ratios[ratios.size() / 2], ratios.front(), ratios.back()};
}

// Saves of the cart counted under callgrind: its cost per save is steady, and the counted run
// is far slower than the native one.
constexpr int countedCartSaves = 100;

// One run of a workload's `side` ("store" or "plain") after a warm-up run; run under callgrind.
// The bulk load collects each phase on its own.
int countSide(const std::string& workload, const std::string& side) {
    const quorva::test::TemporaryDirectory temporary;
    // Every workload name other than "cart" runs the bulk load, and every side other than "store"
    // runs plain SQLite.
    if (workload == "cart") {
        const auto cart = makeCart();
        // Both functions have the same signature, so one pointer serves for either. Default
        // arguments do not apply through a pointer, hence all four are passed.
        const auto run = side == "store" ? runCartObjectStore : runCartPlainSqlite;
        // The uncounted first run takes the costs that occur once per process, such as library
        // initialisation, so the counted run shows the steady cost.
        run(temporary.path(), cart, countedCartSaves, false);
        run(temporary.path(), cart, countedCartSaves, true);
        return 0;
    }
    const auto slips = makeSlips();
    if (side == "store") {
        // The same warm-up for the bulk load: the first run makes no callgrind request, and the
        // second dumps its phases.
        runObjectStore(temporary.path(), slips, Phases(false));
        runObjectStore(temporary.path(), slips, Phases(true));
    } else {
        runPlainSqlite(temporary.path(), slips, Phases(false));
        runPlainSqlite(temporary.path(), slips, Phases(true));
    }
    return 0;
}

struct PhaseCount {
    std::string name;
    long long instructions;
};

// One callgrind output file: the phase its trigger line names and the instructions it holds
// (-1 when the file is missing or holds no count).
PhaseCount countIn(const std::string& file) {
    std::ifstream in(file);
    // The count stays -1 until a count line is read. A file that cannot be opened gives no lines
    // and so returns -1 as well.
    PhaseCount phase{"", -1};
    std::string line;
    while (std::getline(in, line)) {
        // This is the text callgrind writes for a dump requested by the program; what follows is
        // the name given to Phases::end(). "desc: Trigger: Client Request: read" gives "read".
        const std::string trigger = "desc: Trigger: Client Request: ";
        if (line.rfind(trigger, 0) == 0) phase.name = line.substr(trigger.size());
        // Searching from position 0 only makes this a test of how the line begins. When a file has
        // both lines, the later one sets the count.
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0) {
            // The conversion skips the blanks after the colon and stops after the first number:
            // "summary: 12345" gives 12345.
            phase.instructions = std::stoll(line.substr(line.find(':') + 1));
        }
    }
    return phase;
}

// The phases a callgrind run dumped: its output file with a numbered suffix per dump, each
// naming its phase in its trigger line.
std::vector<PhaseCount> dumpedPhases(const std::string& file) {
    std::vector<PhaseCount> phases;
    // Dumps are numbered from 1 without gaps, so the first number with no file ends the list. The
    // store's bulk load leaves three: the write with its change set, the read and the delivery.
    for (int dump = 1; std::filesystem::exists(file + "." + std::to_string(dump)); ++dump) {
        phases.push_back(countIn(file + "." + std::to_string(dump)));
    }
    return phases;
}

// Runs one side of a workload under callgrind; the total and the phases, or -1 when valgrind
// failed.
long long countRun(const char* self, const std::string& workload, const std::string& side, const std::string& folder,
                   std::string& detail) {
    // Workload and side are both in the name, so the runs that share a folder don't read each
    // other's dumps.
    const std::string out = folder + "/callgrind." + workload + "." + side;
    // The program starts itself again in its --count-side mode. Collecting is off at the start, so
    // only what lies between the two toggles is counted. The child's output is discarded to keep
    // it out of the results.
    const std::string command = "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=" + out + " '" +
                                self + "' --count-side " + workload + " " + side + " >/dev/null 2>&1";
    // Any non-zero status is a failure: valgrind could not be started, or the child aborted in one
    // of its own checks.
    if (std::system(command.c_str()) != 0) return -1;
    const auto phases = dumpedPhases(out);
    // A run without phases has its count in the file written at its end.
    if (phases.empty()) return countIn(out).instructions;
    long long total = 0;
    for (const auto& phase : phases) {
        // One unreadable phase makes the whole count fail, since a sum without it would look like
        // a cheaper run.
        if (phase.instructions < 0) return -1;
        total += phase.instructions;
        // Counts are shown in whole millions, rounded down: 1,999,999 appears as "1 M". The total
        // is added up from the exact numbers.
        detail += (detail.empty() ? "" : ", ") + phase.name + " " + std::to_string(phase.instructions / 1'000'000) + " M";
    }
    return total > 0 ? total : -1;
}

// A workload's instruction counts per side and their ratio; false when callgrind failed.
bool printInstructions(const char* self, const std::string& workload) {
    const quorva::test::TemporaryDirectory folder;
    std::string storeDetail;
    std::string plainDetail;
    // The two sides run in separate processes, so neither profits from what the other has already
    // loaded.
    const long long store = countRun(self, workload, "store", folder.path().string(), storeDetail);
    const long long plain = countRun(self, workload, "plain", folder.path().string(), plainDetail);
    const std::string name = workload == "bulk" ? "bulk load" : "cart (" + std::to_string(countedCartSaves) + " saves)";
    // Zero is refused together with -1, which also keeps the division below from having a zero
    // divisor.
    if (store <= 0 || plain <= 0) {
        std::printf("%s instructions: callgrind run failed (is valgrind installed?)\n", name.c_str());
        return false;
    }
    // Adds the phases in brackets for the bulk load, and nothing for the cart, which has none.
    const auto side = [](const std::string& detail) { return detail.empty() ? std::string() : " (" + detail + ")"; };
    std::printf("%s instructions: object store %lld M%s, plain SQLite %lld M%s: ratio %.2f\n", name.c_str(),
                store / 1'000'000, side(storeDetail).c_str(), plain / 1'000'000, side(plainDetail).c_str(),
                static_cast<double>(store) / static_cast<double>(plain));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The mode countRun() uses for its child process. It returns before any pair is timed, so the
    // child does only the side it was asked for.
    if (argc == 4 && std::string(argv[1]) == "--count-side") return countSide(argv[2], argv[3]);
    // The program's own path is passed on because it is started again through the shell under
    // valgrind. The exit code is 1 when the counting failed.
    if (argc == 3 && std::string(argv[1]) == "--count") return printInstructions(argv[0], argv[2]) ? 0 : 1;
    const quorva::test::TemporaryDirectory temporary;
    const std::filesystem::path& directory = temporary.path();
    // Built once and passed by reference, so both sides of every pair store the same records and
    // building them is not timed.
    const auto slips = makeSlips();
    // Every run gets a new Phases that only times, so the native pairs make no callgrind requests.
    const auto bulk = alternate("bulk load", [&] { return runObjectStore(directory, slips, Phases(false)); },
                                [&] { return runPlainSqlite(directory, slips, Phases(false)); });
    std::printf("bulk load: save, read back and observe %d slips (%d bets, %d results) against one plain transaction"
                " and one join: median ratio %.2f (min %.2f, max %.2f)\n",
                slipCount, slipCount * betsPerSlip, slipCount * betsPerSlip, bulk.median, bulk.min, bulk.max);
    // The result is not looked at: without valgrind a message is printed and the benchmark goes on
    // to the cart.
    printInstructions(argv[0], "bulk");

    const auto cart = makeCart();
    // The calls leave out the last two arguments, so the timed runs make the full 1,000 saves,
    // uncounted. Each call copies the cart, so every run starts from the same one.
    const auto carts = alternate("cart", [&] { return runCartObjectStore(directory, cart); },
                                 [&] { return runCartPlainSqlite(directory, cart); });
    std::printf("cart: save and read back a %d-bet cart, one transaction each, %d times: median ratio %.2f (min %.2f,"
                " max %.2f)\n",
                cartBets, cartSaves, carts.median, carts.min, carts.max);
    printInstructions(argv[0], "cart");
    std::printf("ratio %.2f\n", carts.median);
    return 0;
}
