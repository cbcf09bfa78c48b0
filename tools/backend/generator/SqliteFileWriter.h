#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>

namespace backend {

// One value of a row: NULL, an integer, a real or a text.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// Writes a fresh SQLite file: the generators create their tables, then insert rows through
// prepared statements with bound values. Every failure throws std::runtime_error, as a
// generator that cannot write its file has nothing useful to serve.
class SqliteFileWriter {
public:
    // Replaces any file at `path`.
    explicit SqliteFileWriter(const std::filesystem::path& path);
    ~SqliteFileWriter();

    SqliteFileWriter(const SqliteFileWriter&) = delete;
    SqliteFileWriter& operator=(const SqliteFileWriter&) = delete;

    void execute(const std::string& sql);

    // A prepared INSERT reused for every row of one table.
    class Insert {
    public:
        Insert(sqlite3* database, const std::string& sql);
        ~Insert();
        Insert(const Insert&) = delete;
        Insert& operator=(const Insert&) = delete;

        void row(std::initializer_list<SqlValue> values);

    private:
        sqlite3* m_database;
        sqlite3_stmt* m_statement = nullptr;
    };

    // "INSERT INTO table (c1, c2...) VALUES (?, ?...)".
    Insert insertInto(const std::string& table, std::initializer_list<const char*> columns);

    // Commits the rows and closes the file.
    void finish();

private:
    sqlite3* m_database = nullptr;
};

}  // namespace backend
