#include "platform/objectstore/SqliteConnection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace platform {

namespace {

// SQLite would create the file with the process's default permissions; the store holds the
// player's bets, so it is made readable by its owner only first. The journal files SQLite
// creates beside it take the same permissions.
void createOwnerOnly(const std::filesystem::path& path) {
    if (path.empty() || path == ":memory:") return;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) ::close(fd);
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& path, bool readOnly) {
    if (!readOnly) createOwnerOnly(path);
    // The owning store serialises every use of the connection under its own lock, so SQLite's
    // per-call mutex would only be taken twice.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) |
                      SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int code = m_db ? sqlite3_extended_errcode(m_db) : rc;
        std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw ObjectStoreFailure{makeObjectStoreError(code, message + " (" + path.string() + ")")};
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 5000);
}

SqliteConnection::~SqliteConnection() {
    m_statements.clear();
    sqlite3_close_v2(m_db);
}

SqliteStatement& SqliteConnection::statement(const std::string& sql) {
    auto found = m_statements.find(sql);
    if (found != m_statements.end()) {
        found->second->reset();
        return *found->second;
    }
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                           nullptr) != SQLITE_OK) {
        fail(sqlite3_extended_errcode(m_db));
    }
    auto inserted = m_statements.emplace(sql, std::make_unique<SqliteStatement>(raw, sql));
    return *inserted.first->second;
}

void SqliteConnection::execute(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw ObjectStoreFailure{makeObjectStoreError(sqlite3_extended_errcode(m_db), text)};
    }
}

std::int64_t SqliteConnection::pragmaInteger(const std::string& name) {
    SqliteStatement& statement = this->statement("PRAGMA " + name);
    std::int64_t value = statement.step() ? statement.integer(0) : 0;
    statement.reset();
    return value;
}

void SqliteConnection::fail(int code) const {
    throw ObjectStoreFailure{makeObjectStoreError(code, sqlite3_errmsg(m_db))};
}

void SqliteConnection::fail(ObjectStoreErrorCode code, std::string message) {
    throw ObjectStoreFailure{ObjectStoreError{code, 0, std::move(message)}};
}

}  // namespace platform
