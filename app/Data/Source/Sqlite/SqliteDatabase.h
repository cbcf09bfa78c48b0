#pragma once

#include "app/Data/Source/Sqlite/SqliteRow.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// A value bound to one "?" of a statement. Dates are bound as their seconds since 1970 (double).
using SqlArgument = std::variant<std::monostate, std::int64_t, double, std::string>;

// A handle on one database file: remembers its path, whether it is open, and the last error
// of its connection. Every statement runs whole (prepare, step, finalise) under the handle's
// lock, and replaceFile() closes and swaps under the same lock, so no query ever reads a
// half-replaced file or a connection being closed.
class SqliteDatabase {
public:
    explicit SqliteDatabase(std::string path);
    ~SqliteDatabase();

    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    const std::string& path() const { return m_path; }
    bool isOpen() const;
    // Read-write; creates an empty file when none exists. True when open afterwards.
    bool open();
    // Closes when open; the next statement opens the file again.
    void close();
    int lastErrorCode() const;
    std::string lastErrorMessage() const;

    enum class RunStatus { done, cannotOpen, failed, cancelled };
    // Opens when needed, binds `arguments` in order to the statement's "?", and calls `onRow`
    // for each row. On failure the last error code and message tell why. Once the thread's
    // current cancellation token (platform::CancellationToken::Scope) is cancelled, the statement
    // stops at its next row, or within its search or sort before the first, and is `cancelled`;
    // it does not start at all when the token is cancelled already.
    RunStatus run(const std::string& sql, const std::vector<SqlArgument>& arguments,
                  const std::function<void(const SqliteRow&)>& onRow);

    // Closes the connection and runs `swap` (which replaces the file) while no statement can
    // start; the next statement opens the new file.
    void replaceFile(const std::function<void()>& swap);

private:
    bool openLocked();
    void closeLocked();
    void remember(int code, std::string message);

    const std::string m_path;
    mutable std::mutex m_mutex;
    sqlite3* m_connection = nullptr;
    int m_lastErrorCode = SQLITE_OK;
    std::string m_lastErrorMessage = "not an error";
};

}  // namespace quorva
