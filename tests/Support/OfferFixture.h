#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "generator/DatabaseSchemas.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace quorva::test {

// An offer and a results database in a temporary container, with the tables the queries read
// (the backend generator's own schemas) and rows each test adds with plain SQL.
class OfferFixture {
public:
    OfferFixture()
        : m_manager([this]() -> std::optional<std::string> { return m_container.path().string(); }) {
        exec(backend::offerSchema());
        execResults(backend::resultsSchema());
    }

    // Runs fixture SQL directly on the file, beside the manager's own connection.
    void exec(const std::string& sql) { execOn(path(), sql); }
    // The same on the results file.
    void execResults(const std::string& sql) { execOn(resultsPath(), sql); }

    std::string path() const { return (m_container / "mobile_offre.sqlite").string(); }
    std::string resultsPath() const { return (m_container / "mobile_res.sqlite").string(); }
    SqliteDbManager& manager() { return m_manager; }

private:
    static void execOn(const std::string& file, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        // Fixture files need no durability; skipping the syncs keeps the tests fast.
        const std::string script = "PRAGMA synchronous=OFF; BEGIN; " + sql + "; COMMIT;";
        const int code = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(code, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    TemporaryDirectory m_container;
    SqliteDbManager m_manager;
};

}  // namespace quorva::test
