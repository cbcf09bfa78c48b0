#pragma once

#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/SqliteStatement.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;

namespace platform {

// Thrown inside the engine and caught at its public boundary; never leaves ObjectStore.
struct ObjectStoreFailure {
    ObjectStoreError error;
};

// An SQLite handle with a cache of prepared statements keyed by their text.
class SqliteConnection {
public:
    // Throws ObjectStoreFailure when the file cannot be opened.
    SqliteConnection(const std::filesystem::path& path, bool readOnly);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // A statement reset and ready for bindings; stays owned by the connection.
    SqliteStatement& statement(const std::string& sql);
    // Runs statements without parameters or results.
    void execute(const std::string& sql);
    std::int64_t pragmaInteger(const std::string& name);

    [[noreturn]] void fail(int code) const;
    [[noreturn]] static void fail(ObjectStoreErrorCode code, std::string message);
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> m_statements;
};

}  // namespace platform
