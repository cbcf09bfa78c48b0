/*
 * Builds an SQLite file in a single transaction: the constructor opens the file and begins it,
 * insertInto hands out prepared statements, row fills and runs them, and finish commits. The rows
 * count only once finish has run; a writer destroyed earlier closes with its transaction
 * uncommitted. Failures reported through fail carry SQLite's own message.
 */
#include "generator/SqliteFileWriter.h"

#include <stdexcept>

namespace backend {

namespace {

// Reads the connection's latest error, so call it before another SQLite call replaces that
// message.
[[noreturn]] void fail(sqlite3* database, const std::string& what) {
    throw std::runtime_error(what + ": " + (database != nullptr ? sqlite3_errmsg(database) : "no database"));
}

}  // namespace

SqliteFileWriter::SqliteFileWriter(const std::filesystem::path& path) {
    // The error_code overload does not throw, and a path with no file yet is the ordinary case.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (sqlite3_open_v2(path.c_str(), &m_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string message = "cannot create " + path.string();
        // SQLite may return a handle even when opening fails, and the destructor does not run
        // after a constructor throws, so the handle is released here.
        sqlite3_close(m_database);
        m_database = nullptr;
        throw std::runtime_error(message);
    }
    // The file is thrown away if generation fails, so durability during the writes buys nothing.
    execute("PRAGMA journal_mode=OFF");
    execute("PRAGMA synchronous=OFF");
    // Without this, SQLite would commit after every single insert.
    execute("BEGIN");
}

SqliteFileWriter::~SqliteFileWriter() {
    if (m_database != nullptr) sqlite3_close(m_database);
}

void SqliteFileWriter::execute(const std::string& sql) {
    if (sqlite3_exec(m_database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(m_database, sql);
}

SqliteFileWriter::Insert SqliteFileWriter::insertInto(const std::string& table,
                                                      std::initializer_list<const char*> columns) {
    std::string names;
    std::string marks;
    for (const char* column : columns) {
        // Both lists grow together, so the marks match the columns: {"id", "name"} gives "id,
        // name" and "?, ?".
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += column;
        marks += "?";
    }
    return Insert(m_database, "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
}

void SqliteFileWriter::finish() {
    execute("COMMIT");
    // Statements still alive finalise later; the file closes with the last of them.
    if (sqlite3_close_v2(m_database) != SQLITE_OK) fail(m_database, "close");
    // Keeps the destructor from closing the handle a second time; execute and insertInto must not
    // be called after this.
    m_database = nullptr;
}

SqliteFileWriter::Insert::Insert(sqlite3* database, const std::string& sql) : m_database(database) {
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK) fail(database, sql);
}

SqliteFileWriter::Insert::~Insert() { sqlite3_finalize(m_statement); }

void SqliteFileWriter::Insert::row(std::initializer_list<SqlValue> values) {
    // SQLite numbers parameters from 1. A row shorter than the column list leaves the remaining
    // columns NULL; a longer one fails in bind.
    int index = 1;
    for (const SqlValue& value : values) {
        int code = SQLITE_OK;
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            code = sqlite3_bind_int64(m_statement, index, *integer);
        } else if (const auto* real = std::get_if<double>(&value)) {
            code = sqlite3_bind_double(m_statement, index, *real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive
            // the call.
            code = sqlite3_bind_text(m_statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        } else {
            code = sqlite3_bind_null(m_statement, index);
        }
        if (code != SQLITE_OK) fail(m_database, "bind");
        ++index;
    }
    if (sqlite3_step(m_statement) != SQLITE_DONE) fail(m_database, "insert");
    // A statement must be reset before it can be bound again, and resetting keeps the old values,
    // hence the separate clearing.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

}  // namespace backend
