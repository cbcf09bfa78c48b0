/*
 * Hands out the shared handles for the offer and results databases and runs statements on them
 * with one way of reporting errors. A handle is created on first request from the container folder
 * and a file name, then kept in its slot under m_mutex. query() makes sure the handle is open,
 * lets SqliteDatabase::run() do the work and translates its status into a DBError, logging
 * failures but not cancellations. The mutex here guards the slots; statements are serialised by
 * the handle's own lock.
 */
#include "app/Data/Source/Sqlite/SqliteDbManager.h"

#include "app/Utils/AppGroup.h"
#include "app/Utils/Logging/DLog.h"
#include "widgetshared/AppConstants.h"

#include <sqlite3.h>

#include <filesystem>

namespace quorva {

SqliteDbManager::SqliteDbManager(ContainerPathProvider containerPath) : m_containerPath(std::move(containerPath)) {}

SqliteDbManager& SqliteDbManager::sharedInstance() {
    // A function-local static is built once even when several threads arrive together, and the
    // container path is not asked for until a handle is.
    static SqliteDbManager manager([] { return AppGroup::containerPath(); });
    return manager;
}

void SqliteDbManager::configureLibrary() {
    // In pages: the least a sorter gathers in memory before it writes a run out.
    constexpr int kSortRunPages = 32;
    // SQLite accepts this setting only before it is initialised, hence the need to call it ahead
    // of the first connection.
    sqlite3_config(SQLITE_CONFIG_PMASZ, kSortRunPages);
}

std::shared_ptr<SqliteDatabase> SqliteDbManager::offerDatabase() {
    return lazyHandle(m_offerDatabase, ZNTWidgetCommon::AppConstants::offerDatabaseFileName.data());
}

std::shared_ptr<SqliteDatabase> SqliteDbManager::resultDatabase() {
    return lazyHandle(m_resultDatabase, ZNTWidgetCommon::AppConstants::resultsDatabaseFileName.data());
}

std::shared_ptr<SqliteDatabase> SqliteDbManager::lazyHandle(std::optional<std::shared_ptr<SqliteDatabase>>& slot,
                                                           const char* fileName) {
    // Held while the handle is created, so simultaneous first callers receive the same object. Two
    // handles on one file would have separate locks, and replaceFile() on one would not hold back
    // statements on the other.
    std::lock_guard lock(m_mutex);
    if (!slot) {
        const auto container = m_containerPath ? m_containerPath() : std::nullopt;
        // A missing container is stored as a null pointer, which still fills the slot, so later
        // calls return null without asking the provider again.
        slot = container ? std::make_shared<SqliteDatabase>((std::filesystem::path(*container) / fileName).string())
                         : nullptr;
    }
    return *slot;
}

std::shared_ptr<SqliteDatabase> SqliteDbManager::openDBIfNeeded(const std::shared_ptr<SqliteDatabase>& database,
                                                                const std::string& name) {
    if (!database) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteOpening, "Could not open " + name + " db - is nil");
        return nullptr;
    }
    // open() is tried only when the handle is closed. A failure is not remembered, so the next
    // query tries again.
    if (database->isOpen() || database->open()) return database;
    DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteOpening,
                       "Could not open " + name + " db - " + database->lastErrorMessage());
    return nullptr;
}

platform::Result<platform::Unit, DBError> SqliteDbManager::query(const std::shared_ptr<SqliteDatabase>& database,
                                                                 const std::string& name, const std::string& sql,
                                                                 const std::vector<SqlArgument>& arguments,
                                                                 const RowHandler& onRow, const char* operation) {
    // The returned handle serves only as a yes or no here; a null or unopenable database has
    // already been logged by the time this returns.
    if (!openDBIfNeeded(database, name)) return platform::err(DBError::access());
    // The statement reopens the file itself if an installation closed it in between.
    switch (database->run(sql, arguments, onRow)) {
        case SqliteDatabase::RunStatus::done:
            return platform::ok();
        case SqliteDatabase::RunStatus::cannotOpen:
            DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteOpening,
                               "Could not open " + name + " db - " + database->lastErrorMessage());
            return platform::err(DBError::access());
        case SqliteDatabase::RunStatus::cancelled:
            // Called off by whoever started it: nothing went wrong, nothing to log.
            return platform::err(DBError::cancelled());
        case SqliteDatabase::RunStatus::failed:
            // Leaves the switch for the shared failure path below, which logs the error and
            // returns its message to the caller.
            break;
    }
    const std::string message = database->lastErrorMessage();
    auto site = QUORVA_LOG_SITE;
    // Makes the warning name the calling operation, since the log site would otherwise point at
    // this shared function.
    if (operation) site.function = operation;
    DLog::warning("Unable to execute query, code: " + std::to_string(database->lastErrorCode()) + ", message: " + message,
                  site);
    return platform::err(DBError::query(message));
}

std::string SqliteDbManager::placeholders(std::size_t count) {
    std::string text;
    // The first placeholder gets no comma, so no separator has to be trimmed at either end.
    for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "?" : ",?";
    return text;
}

}  // namespace quorva
