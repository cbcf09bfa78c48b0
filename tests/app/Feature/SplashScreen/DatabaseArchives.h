#pragma once

#include "app/Feature/SplashScreen/Data/FetchDBModels.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "tests/platform/zip/ZipTestArchives.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quorva::test {

inline void execute(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
}

// Adds the tables and columns of `schema` that the database lacks.
inline void completeSchema(sqlite3* db, const FetchDBRequiredSchema& schema) {
    for (const auto& [table, columns] : schema) {
        std::vector<std::string> present;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            present.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        for (const auto& column : columns) {
            if (std::find(present.begin(), present.end(), column) != present.end()) continue;
            execute(db, present.empty() ? "CREATE TABLE " + table + " (" + column + ")"
                                        : "ALTER TABLE " + table + " ADD COLUMN " + column);
            present.push_back(column);
        }
    }
}

// A database file made from SQL, completed with `schema`, read back as bytes.
inline std::string sqliteBytes(const std::string& sql, const FetchDBRequiredSchema& schema = {}) {
    TemporaryDirectory folder;
    const auto path = folder / "database.sqlite";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    execute(db, "PRAGMA synchronous=OFF");  // a scratch file: no flush per statement
    execute(db, sql);
    execute(db, "BEGIN");
    completeSchema(db, schema);
    execute(db, "COMMIT");
    sqlite3_close(db);
    return readTextFile(path);
}

using ArchiveEntry = platform::test::ZipEntry;

// A deflated zip archive holding the entries, with zip64 fields, as bytes.
inline std::string zipBytes(const std::vector<ArchiveEntry>& entries) {
    TemporaryDirectory folder;
    platform::test::writeZip(folder / "archive.zip", entries, true);
    return readTextFile(folder / "archive.zip");
}

// An offer database with everything the app reads, whose single `version` row tells which file
// a query read, with `rows` rows in `t` that all carry that version (a query sees one file or
// the other, never a mix). Without `buttonIndex`, a table takes the name of the buttons' index.
inline std::string versionedOfferDatabase(int version, int rows = 200, bool buttonIndex = true) {
    std::string sql = "CREATE TABLE version (v INTEGER);"
                      "INSERT INTO version VALUES (" + std::to_string(version) + ");"
                      "CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER);"
                      "CREATE TABLE offer_1n2 (event_id INTEGER PRIMARY KEY, fin_ts INTEGER);"
                      "CREATE TABLE market (market_id INTEGER PRIMARY KEY, event_id INTEGER);";
    if (!buttonIndex) sql += "CREATE TABLE market_idx (a INTEGER);";
    sql += "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows) +
           ") INSERT INTO t SELECT i, " + std::to_string(version) + " FROM n;";
    return sqliteBytes(sql, FetchOfferLocalDataSource::schema());
}

}  // namespace quorva::test
