#include "tools/widgets/WidgetCounts.h"

#include <sqlite3.h>

#include <initializer_list>
#include <string>

namespace quorva::widgets {

namespace {

// The stored classes behind each count: the slips with a code, the validated slips and the
// favourite events, each table named after its class.
constexpr std::initializer_list<const char*> kCodeTables{"BetSlipRealmModel", "CombiBonusBetSlipRealmModel",
                                                         "TombraSportsBetSlipRealmModel"};
constexpr std::initializer_list<const char*> kBetTables{"OddsBettingValidatedBetSlipRealmModel",
                                                        "CombiBonusValidatedBetSlipRealmModel",
                                                        "TombraSportsValidatedBetSlipRealmModel"};
constexpr std::initializer_list<const char*> kFavoriteTables{"FavoriteEventRealmModel"};

std::int64_t rows(sqlite3* database, std::initializer_list<const char*> tables) {
    std::int64_t total = 0;
    for (const char* table : tables) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = std::string("SELECT COUNT(*) FROM \"") + table + "\"";
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            total += sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    return total;
}

}  // namespace

WidgetCounts WidgetCounts::read(const std::filesystem::path& storeFile) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(storeFile, error)) return {};
    sqlite3* database = nullptr;
    WidgetCounts counts;
    if (sqlite3_open_v2(storeFile.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // The app may be writing: wait a little for its lock rather than count nothing.
        sqlite3_busy_timeout(database, 200);
        counts.codes = rows(database, kCodeTables);
        counts.favorites = rows(database, kFavoriteTables);
        counts.bets = rows(database, kBetTables);
    }
    sqlite3_close(database);
    return counts;
}

}  // namespace quorva::widgets
