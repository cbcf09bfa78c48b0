// Saves 1,000 validated bet slips with their bets and results through the object store,
// reads them back and lets an observer see the change; then writes and reads the same rows
// with plain SQLite statements in one transaction. Prints both times and their ratio.

#include "app/Data/Source/Store/OddsBettingValidatedBetSlipRealmModel.h"
#include "app/Data/Source/Store/RealmConfiguration.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/WriteTransaction.h"

#include "tests/Support/TemporaryDirectory.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using quorva::OddsBettingValidatedBetRealmModel;
using quorva::OddsBettingValidatedBetResultRealmModel;
using quorva::OddsBettingValidatedBetSlipRealmModel;

constexpr int slipCount = 1000;
constexpr int betsPerSlip = 3;
constexpr int rounds = 5;

std::vector<OddsBettingValidatedBetSlipRealmModel> makeSlips() {
    std::vector<OddsBettingValidatedBetSlipRealmModel> slips;
    for (int s = 0; s < slipCount; ++s) {
        OddsBettingValidatedBetSlipRealmModel slip;
        slip.id = "slip-" + std::to_string(s);
        slip.privateType = 1;
        slip.totalWinnings = 42.5;
        slip.combinedStake = 10;
        slip.validationDate = platform::Date{} + std::chrono::seconds(1'700'000'000 + s);
        slip.serviceCartUId = "cart-" + std::to_string(s);
        for (int b = 0; b < betsPerSlip; ++b) {
            OddsBettingValidatedBetRealmModel bet;
            bet.id = slip.id + "-bet-" + std::to_string(b);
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

void removeStore(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

double runObjectStore(const std::filesystem::path& directory, const std::vector<OddsBettingValidatedBetSlipRealmModel>& slips) {
    removeStore(directory / "db.realm");
    auto configuration = *quorva::RealmConfiguration::configuration(directory.string());
    auto queue = std::make_shared<platform::ManualQueue>();
    configuration.notificationQueue = queue;
    auto store = platform::ObjectStore::open(configuration).value();
    std::size_t observed = 0;
    auto token = store->observe<OddsBettingValidatedBetSlipRealmModel>(
        platform::Query::all(),
        [&](const platform::CollectionChange<OddsBettingValidatedBetSlipRealmModel>& change) { observed = change.insertions.size(); });
    queue->runUntilIdle();

    const auto start = std::chrono::steady_clock::now();
    if (store->write([&](platform::WriteTransaction& realm) { realm.add(slips); }).isFailure()) std::abort();
    auto read = store->objects<OddsBettingValidatedBetSlipRealmModel>().value();
    queue->runUntilIdle();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (read.size() != slips.size() || observed != slips.size() || read.back().betList.size() != betsPerSlip) std::abort();
    return seconds(elapsed);
}

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

struct PlainBet {
    std::string id;
    std::int64_t eventId;
    std::string eventName;
    double odds;
    std::string resultId;
    std::int64_t outcome;
    std::string score;
};

struct PlainSlip {
    std::string id;
    double totalWinnings;
    std::vector<PlainBet> bets;
};

double runPlainSqlite(const std::filesystem::path& directory, const std::vector<OddsBettingValidatedBetSlipRealmModel>& slips) {
    const auto file = directory / "plain.sqlite";
    removeStore(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
             "CREATE TABLE slip (id TEXT UNIQUE, privateType INTEGER, totalWinnings REAL, combinedStake INTEGER,"
             " validationDate INTEGER, serviceCartUId TEXT);"
             "CREATE TABLE bet (id TEXT UNIQUE, marketId INTEGER, eventId INTEGER, eventName TEXT, marketLabel TEXT,"
             " odds REAL, selectedOutcome TEXT, outcomePos INTEGER, startTs INTEGER, finTs INTEGER, result TEXT,"
             " sportName TEXT, compName TEXT);"
             "CREATE TABLE result (id TEXT UNIQUE, lastUpdated INTEGER, privateOutcomeResult INTEGER, score TEXT);"
             "CREATE TABLE slip_bets (owner TEXT, position INTEGER, target TEXT, PRIMARY KEY (owner, position));");
    sqlite3_stmt* insertSlip = nullptr;
    sqlite3_stmt* insertBet = nullptr;
    sqlite3_stmt* insertResult = nullptr;
    sqlite3_stmt* insertLink = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO slip VALUES (?, ?, ?, ?, ?, ?)", -1, &insertSlip, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO bet VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insertBet, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO result VALUES (?, ?, ?, ?)", -1, &insertResult, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO slip_bets VALUES (?, ?, ?)", -1, &insertLink, nullptr);
    auto text = [](sqlite3_stmt* s, int i, const std::string& v) { sqlite3_bind_text(s, i, v.c_str(), -1, SQLITE_TRANSIENT); };
    auto nanos = [](platform::Date d) { return static_cast<sqlite3_int64>(d.time_since_epoch().count()); };
    auto done = [](sqlite3_stmt* s) {
        if (sqlite3_step(s) != SQLITE_DONE) std::abort();
        sqlite3_reset(s);
    };

    const auto start = std::chrono::steady_clock::now();
    exec(db, "BEGIN IMMEDIATE");
    for (const auto& slip : slips) {
        text(insertSlip, 1, slip.id);
        sqlite3_bind_int64(insertSlip, 2, slip.privateType);
        sqlite3_bind_double(insertSlip, 3, slip.totalWinnings);
        sqlite3_bind_int64(insertSlip, 4, slip.combinedStake);
        sqlite3_bind_int64(insertSlip, 5, nanos(slip.validationDate));
        text(insertSlip, 6, slip.serviceCartUId);
        done(insertSlip);
        for (std::size_t i = 0; i < slip.betList.size(); ++i) {
            const auto& bet = slip.betList[i];
            const auto& result = *bet.result;
            text(insertResult, 1, result.id);
            sqlite3_bind_int64(insertResult, 2, nanos(result.lastUpdated));
            sqlite3_bind_int64(insertResult, 3, result.privateOutcomeResult);
            text(insertResult, 4, result.score);
            done(insertResult);
            text(insertBet, 1, bet.id);
            sqlite3_bind_int64(insertBet, 2, bet.marketId);
            sqlite3_bind_int64(insertBet, 3, bet.eventId);
            text(insertBet, 4, bet.eventName);
            text(insertBet, 5, bet.marketLabel);
            sqlite3_bind_double(insertBet, 6, bet.odds);
            text(insertBet, 7, bet.selectedOutcome);
            sqlite3_bind_int64(insertBet, 8, bet.outcomePos);
            sqlite3_bind_int64(insertBet, 9, nanos(bet.startTs));
            sqlite3_bind_int64(insertBet, 10, nanos(bet.finTs));
            text(insertBet, 11, result.id);
            text(insertBet, 12, bet.sportName);
            text(insertBet, 13, bet.compName);
            done(insertBet);
            text(insertLink, 1, slip.id);
            sqlite3_bind_int64(insertLink, 2, static_cast<sqlite3_int64>(i));
            text(insertLink, 3, bet.id);
            done(insertLink);
        }
    }
    exec(db, "COMMIT");

    std::vector<PlainSlip> read;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT slip.id, slip.totalWinnings, bet.id, bet.eventId, bet.eventName, bet.odds, result.id,"
                       " result.privateOutcomeResult, result.score FROM slip"
                       " JOIN slip_bets ON slip_bets.owner = slip.id JOIN bet ON bet.id = slip_bets.target"
                       " LEFT JOIN result ON result.id = bet.result ORDER BY slip.rowid, slip_bets.position",
                       -1, &query, nullptr);
    auto column = [](sqlite3_stmt* s, int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i))); };
    while (sqlite3_step(query) == SQLITE_ROW) {
        std::string slipId = column(query, 0);
        if (read.empty() || read.back().id != slipId) read.push_back(PlainSlip{slipId, sqlite3_column_double(query, 1), {}});
        read.back().bets.push_back(PlainBet{column(query, 2), sqlite3_column_int64(query, 3), column(query, 4),
                                            sqlite3_column_double(query, 5), column(query, 6), sqlite3_column_int64(query, 7),
                                            column(query, 8)});
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (read.size() != slips.size() || read.back().bets.size() != betsPerSlip) std::abort();
    for (auto* statement : {insertSlip, insertBet, insertResult, insertLink, query}) sqlite3_finalize(statement);
    sqlite3_close(db);
    return seconds(elapsed);
}

}  // namespace

int main() {
    const quorva::test::TemporaryDirectory temporary;
    const std::filesystem::path& directory = temporary.path();
    const auto slips = makeSlips();
    double ours = 1e9;
    double baseline = 1e9;
    // Best of a few rounds, alternating, so both see the same machine state.
    for (int round = 0; round < rounds; ++round) {
        ours = std::min(ours, runObjectStore(directory, slips));
        baseline = std::min(baseline, runPlainSqlite(directory, slips));
    }
    std::printf("object store: save, read back and observe %d slips (%d bets, %d results): %.1f ms\n", slipCount,
                slipCount * betsPerSlip, slipCount * betsPerSlip, ours * 1000);
    std::printf("plain SQLite: the same rows in one transaction, read back with one join: %.1f ms\n", baseline * 1000);
    std::printf("ratio %.2f\n", ours / baseline);
    return 0;
}
