/*
 * Runs SQL statements on one SQLite file through a connection that is opened on demand. A run
 * takes the lock, opens the file if needed, prepares and binds the statement, then steps it and
 * hands the rows to the caller's callback. The connection and the last error are shared state
 * guarded by m_mutex; the functions ending in Locked expect it to be held. Cancellation is checked
 * before the lock, between rows and, through a progress handler, inside long steps.
 */
#include "app/Data/Source/Sqlite/SqliteDatabase.h"

#include "platform/concurrency/CancellationToken.h"

#include <memory>

namespace quorva {

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// An argument holding std::monostate matches none of the tests and is bound as NULL.
// SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on the string's
// lifetime.
int bind(sqlite3_stmt* statement, int index, const SqlArgument& argument) {
    if (const auto* integer = std::get_if<std::int64_t>(&argument)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&argument)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(statement, index);
}

// A statement that searches or sorts a large table runs long before its first row: SQLite asks
// this every few thousand instructions whether to stop.
constexpr int kCancellationCheckInstructions = 4000;

// A non-zero result makes SQLite abandon the step with SQLITE_INTERRUPT, which run() then reports
// as cancelled.
int stopWhenCancelled(void* token) { return static_cast<const platform::CancellationToken*>(token)->isCancelled() ? 1 : 0; }

// Installs the check for the statement's run, removes it after.
class ProgressCheck {
public:
    // Without a token the connection is stored as null, so no handler is installed and the
    // destructor has none to remove.
    ProgressCheck(sqlite3* connection, const platform::CancellationToken* token) : m_connection(token ? connection : nullptr) {
        if (m_connection) {
            sqlite3_progress_handler(m_connection, kCancellationCheckInstructions, stopWhenCancelled,
                                     const_cast<platform::CancellationToken*>(token));
        }
    }
    ~ProgressCheck() {
        if (m_connection) sqlite3_progress_handler(m_connection, 0, nullptr, nullptr);
    }
    ProgressCheck(const ProgressCheck&) = delete;
    ProgressCheck& operator=(const ProgressCheck&) = delete;

private:
    sqlite3* m_connection;
};

}  // namespace

SqliteDatabase::SqliteDatabase(std::string path) : m_path(std::move(path)) {}

// Takes no lock: other threads must have finished with the handle before it is destroyed.
SqliteDatabase::~SqliteDatabase() { closeLocked(); }

bool SqliteDatabase::isOpen() const {
    std::lock_guard lock(m_mutex);
    return m_connection != nullptr;
}

bool SqliteDatabase::open() {
    std::lock_guard lock(m_mutex);
    return openLocked();
}

void SqliteDatabase::close() {
    std::lock_guard lock(m_mutex);
    closeLocked();
}

int SqliteDatabase::lastErrorCode() const {
    std::lock_guard lock(m_mutex);
    return m_lastErrorCode;
}

std::string SqliteDatabase::lastErrorMessage() const {
    std::lock_guard lock(m_mutex);
    return m_lastErrorMessage;
}

bool SqliteDatabase::openLocked() {
    if (m_connection != nullptr) return true;
    sqlite3* connection = nullptr;
    // SQLITE_OPEN_NOMUTEX turns off SQLite's own locking of the connection, so its use here relies
    // on m_mutex.
    const int code = sqlite3_open_v2(m_path.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually supplies a connection even when opening fails. It holds the message, so
        // that is copied first, and it still has to be closed.
        remember(code, connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code));
        sqlite3_close(connection);
        return false;
    }
    m_connection = connection;
    remember(SQLITE_OK, "not an error");
    return true;
}

void SqliteDatabase::closeLocked() {
    if (m_connection == nullptr) return;
    // Statements are always finalised before the lock is released, so the close succeeds.
    sqlite3_close(m_connection);
    m_connection = nullptr;
}

void SqliteDatabase::remember(int code, std::string message) {
    m_lastErrorCode = code;
    m_lastErrorMessage = std::move(message);
}

SqliteDatabase::RunStatus SqliteDatabase::run(const std::string& sql, const std::vector<SqlArgument>& arguments,
                                              const std::function<void(const SqliteRow&)>& onRow) {
    const auto* token = platform::CancellationToken::current();
    // Checked before locking, so a cancelled caller neither waits for a running statement nor
    // opens the file.
    if (token && token->isCancelled()) return RunStatus::cancelled;
    std::lock_guard lock(m_mutex);
    if (!openLocked()) return RunStatus::cannotOpen;
    const auto failed = [this] {
        remember(sqlite3_extended_errcode(m_connection), sqlite3_errmsg(m_connection));
        return RunStatus::failed;
    };

    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_connection, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return failed();
    }
    const Statement statement(raw);
    // SQLite would treat an unbound parameter as NULL and run anyway, so a count mismatch is
    // refused here. The message is set by hand because SQLite itself has reported no error.
    if (static_cast<std::size_t>(sqlite3_bind_parameter_count(raw)) != arguments.size()) {
        remember(SQLITE_RANGE, "expected " + std::to_string(sqlite3_bind_parameter_count(raw)) + " arguments, got " +
                                   std::to_string(arguments.size()));
        return RunStatus::failed;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // SQLite numbers parameters from 1, so arguments[0] goes to parameter 1.
        if (bind(raw, static_cast<int>(i) + 1, arguments[i]) != SQLITE_OK) return failed();
    }
    const SqliteRow row(raw);
    // Declared after the statement and the lock, so on every return the handler is removed first,
    // then the statement finalised, then the lock released.
    const ProgressCheck check(m_connection, token);
    for (;;) {
        if (token && token->isCancelled()) return RunStatus::cancelled;
        const int code = sqlite3_step(raw);
        if (code == SQLITE_DONE) break;
        if (code == SQLITE_INTERRUPT && token && token->isCancelled()) return RunStatus::cancelled;
        if (code != SQLITE_ROW) return failed();
        // Called with the lock held. The mutex is not recursive, so the callback must not use this
        // same handle.
        onRow(row);
    }
    remember(SQLITE_OK, "not an error");
    return RunStatus::done;
}

void SqliteDatabase::replaceFile(const std::function<void()>& swap) {
    std::lock_guard lock(m_mutex);
    // The connection must go before the swap, or it would keep using the old file. It stays closed
    // afterwards, and the next run() opens whatever lies at the path.
    closeLocked();
    swap();
}

}  // namespace quorva
