#include "app/Feature/SplashScreen/Data/BaseFetchDBLocalDataSource.h"

#include "app/Utils/Logging/DLog.h"
#include "platform/core/AsciiCase.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace quorva {

namespace fs = std::filesystem;

namespace {

constexpr std::array<char, 16> kSqliteHeader{'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                             'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// The archive's last path component without its last extension: the one entry it must hold.
std::optional<std::string> expectedEntryName(const platform::Url& url) {
    const auto components = url.pathComponents();
    if (components.empty() || components.back() == "/") return std::nullopt;
    const std::string entry = fs::path(components.back()).stem().string();
    if (!isPlainFileName(entry)) return std::nullopt;
    return entry;
}

bool hasSqliteHeader(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    std::array<char, 16> header{};
    if (!input.read(header.data(), header.size())) return false;
    return header == kSqliteHeader;
}

// Flushes a file or a folder to the disk, so the rename that follows cannot outlive its content.
bool syncPath(const fs::path& path, bool isFolder) {
    const int descriptor = ::open(path.c_str(), (isFolder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

// Starts writing a file's dirty pages to the disk without waiting for them: the checks and the
// index build that follow keep the processor busy meanwhile, and the flush before the rename
// then waits mostly for the pages the indexes added.
void startWriteback(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(descriptor);
}

struct ConnectionCloser {
    void operator()(sqlite3* connection) const {
        if (connection != nullptr && sqlite3_close(connection) != SQLITE_OK) {
            DLOG_WARNING("Could not close db.");
        }
    }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

bool execute(sqlite3* connection, const std::string& sql) {
    return sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Sets the journal mode and answers the one in force, in lower case ("" when the pragma fails).
std::string journalMode(sqlite3* connection, const char* mode) {
    sqlite3_stmt* raw = nullptr;
    const std::string sql = std::string("PRAGMA journal_mode=") + mode;
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return {};
    }
    const Statement statement(raw);
    if (sqlite3_step(raw) != SQLITE_ROW) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    return text != nullptr ? platform::asciiLowercased(text) : std::string();
}

// "ok" when the file passes SQLite's quick check, else the first problem it reports.
std::string quickCheck(sqlite3* connection) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return sqlite3_errmsg(connection);
    }
    const Statement statement(raw);
    std::string verdict;
    int rows = 0;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        if (rows++ == 0) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            verdict = text != nullptr ? text : "";
        }
    }
    if (code != SQLITE_DONE) return sqlite3_errmsg(connection);
    if (rows != 1) return verdict.empty() ? "no verdict" : verdict;
    return verdict;
}

// How long the checker waits for a lock of the log before it gives up.
constexpr int kCheckerPatienceMs = 5000;

// Starts SQLite's quick check of the file open on `connection` (see quickCheck). In WAL mode the
// indexes go to the log until the commit, so a second connection checks the file as it came, on a
// thread of its own, while they are built (offer install benchmark: about 35 ms of 440 saved,
// 0.2 MiB more at the peak); the log is folded back and removed before the flush, so no side file
// goes with the rename. Without WAL (no shared memory) or a thread, the check is done here first.
std::future<std::string> startQuickCheck(sqlite3* connection, const fs::path& path) {
    Connection checker;
    if (journalMode(connection, "WAL") == "wal") {
        // A first read sets the log's shared index up here, so the checker never finds it being
        // made, and a checker that waits at all waits for a lock instead of failing.
        execute(connection, "PRAGMA schema_version");
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        checker.reset(raw);
        if (opened != SQLITE_OK) checker.reset();
        if (checker) sqlite3_busy_timeout(checker.get(), kCheckerPatienceMs);
    } else {
        // No journal file beside the private file: its journal stays in memory.
        execute(connection, "PRAGMA journal_mode=MEMORY");
    }
    if (checker) {
        execute(checker.get(), "PRAGMA cache_size=-64");
        try {
            return std::async(std::launch::async, [checker = std::move(checker)]() mutable {
                std::string verdict = quickCheck(checker.get());
                // Closed at once: its memory is free again before the index build's sorting peaks.
                checker.reset();
                return verdict;
            });
        } catch (const std::system_error&) {
        }
    }
    std::promise<std::string> checked;
    checked.set_value(quickCheck(connection));
    return checked.get_future();
}

// The first table or column of `schema` that the file lacks, as "table" or "table.column".
// Names compare without regard to ASCII case, as SQLite resolves them in the queries.
std::optional<std::string> missingFromSchema(sqlite3* connection, const FetchDBRequiredSchema& schema) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection, "SELECT name FROM pragma_table_info(?1)", -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return std::string("(") + sqlite3_errmsg(connection) + ")";
    }
    const Statement statement(raw);
    for (const auto& [table, columns] : schema) {
        sqlite3_reset(raw);
        sqlite3_bind_text(raw, 1, table.c_str(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        std::vector<std::string> present;
        while (sqlite3_step(raw) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            if (name != nullptr) present.push_back(platform::asciiLowercased(name));
        }
        if (present.empty()) return table;
        for (const auto& column : columns) {
            if (std::find(present.begin(), present.end(), platform::asciiLowercased(column)) == present.end()) {
                return table + "." + column;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

BaseFetchDBLocalDataSource::BaseFetchDBLocalDataSource(
    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase, ContainerPathProvider containerPath,
    std::shared_ptr<platform::DispatchQueueProtocol> installQueue,
    std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue, FetchDBLimits limits)
    : m_configurationUseCase(std::move(configurationUseCase)),
      m_containerPath(std::move(containerPath)),
      m_installQueue(std::move(installQueue)),
      m_callbackQueue(std::move(callbackQueue)),
      m_limits(limits) {}

std::shared_ptr<FetchDBInstallFolder> BaseFetchDBLocalDataSource::makeInstallFolder() const {
    return makeInstallFolder(request());
}

std::shared_ptr<FetchDBInstallFolder> BaseFetchDBLocalDataSource::makeInstallFolder(
    const FetchDBLocalRequest& request) const {
    const auto container = m_containerPath ? m_containerPath() : std::nullopt;
    auto folder = container && isPlainFileName(request.sqliteFilename)
                      ? FetchDBInstallFolder::make(*container, request.sqliteFilename)
                      : nullptr;
    if (!folder) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalAppGroup,
                           "Error: unable to get container for app group from url = " +
                               request.sqliteUrl.absoluteString());
    }
    return folder;
}

std::shared_ptr<platform::SingleEntryZipStream> BaseFetchDBLocalDataSource::makeArchiveStream(
    const FetchDBInstallFolder& folder) const {
    return makeArchiveStream(request(), folder);
}

std::shared_ptr<platform::SingleEntryZipStream> BaseFetchDBLocalDataSource::makeArchiveStream(
    const FetchDBLocalRequest& request, const FetchDBInstallFolder& folder) const {
    const auto entry = expectedEntryName(request.sqliteUrl);
    if (!entry) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalFileUnzip,
                           "Error: unable to name the database of " + request.sqliteUrl.absoluteString());
        return nullptr;
    }
    return std::make_shared<platform::SingleEntryZipStream>(folder.path() / "content", *entry, m_limits.maxDatabaseBytes);
}

void BaseFetchDBLocalDataSource::save(std::shared_ptr<FetchDBInstallFolder> folder,
                                      std::shared_ptr<platform::SingleEntryZipStream> archive,
                                      FetchDBSaveCompletion completion) {
    // The request reads the configuration here, on the caller's thread.
    m_installQueue->async([self = shared_from_this(), request = request(), folder = std::move(folder),
                           archive = std::move(archive), completion = std::move(completion)]() mutable {
        const FetchDBSaveResult result =
            folder && archive ? self->install(request, *archive) : platform::err(FetchDBDataError::zipPath);
        // The folder and what is left in it go now, not when the completion has run.
        archive.reset();
        folder.reset();
        self->m_callbackQueue->async([completion, result] { completion(result); });
    });
}

FetchDBSaveResult BaseFetchDBLocalDataSource::save(const FetchDBLocalRequest& request, const std::string& data) const {
    const auto folder = makeInstallFolder(request);
    if (!folder) return platform::err(FetchDBDataError::zipPath);
    const auto archive = makeArchiveStream(request, *folder);
    if (!archive) return platform::err(FetchDBDataError::unzip);
    archive->write(data);
    return install(request, *archive);
}

FetchDBSaveResult BaseFetchDBLocalDataSource::install(const FetchDBLocalRequest& request,
                                                      platform::SingleEntryZipStream& archive) const {
    const auto container = m_containerPath ? m_containerPath() : std::nullopt;
    if (!container) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalAppGroup,
                           "Error: unable to get container for app group from url = " +
                               request.sqliteUrl.absoluteString());
        return platform::err(FetchDBDataError::dbPath);
    }
    if (!isPlainFileName(request.sqliteFilename)) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalFileUnzip,
                           "Error: unable to name the database of " + request.sqliteUrl.absoluteString());
        return platform::err(FetchDBDataError::unzip);
    }
    const auto extracted = archive.finish();
    if (extracted.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalFileUnzip, "Error: unable to unzip file from " +
                                                                   request.sqliteUrl.absoluteString() + " (" +
                                                                   extracted.error().message + ")");
        return platform::err(FetchDBDataError::unzip);
    }
    const fs::path& database = extracted.value();
    DLOG_INFO("*** unzipFileAtPath: `" + database.string() + "`");
    startWriteback(database);
    if (!createIndexes(database)) return platform::err(FetchDBDataError::createIndexes);
    if (!syncPath(database, false)) DLOG_WARNING("Could not flush " + database.string());
    return swapDatabaseFile(database, fs::path(*container) / request.sqliteFilename, request.database);
}

bool BaseFetchDBLocalDataSource::createIndexes(const fs::path& path) const {
    const std::string label = databaseLabel();
    if (!hasSqliteHeader(path)) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteOpening,
                           "Could not open " + label + " database, error: file is not a database");
        return false;
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection connection(raw);
    if (opened != SQLITE_OK) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteOpening,
                           "Could not open " + label + " database, error: " +
                               (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)));
        return false;
    }
    // The file is private until the rename, and flushed before it: nothing is synced on the way.
    // The check and the index build go through the file about once, and the system caches it
    // anyway: a page cache of 64 KiB keeps the install's peak memory down at no cost in time
    // (offer install benchmark: 17.5 MiB against 19.5 MiB with SQLite's default 2 MiB).
    execute(raw, "PRAGMA synchronous=OFF");
    execute(raw, "PRAGMA cache_size=-64");
    std::future<std::string> verdict = startQuickCheck(raw, path);
    // The check's verdict, waited for on every way out and reported before any other fault, as
    // when the check came first.
    const auto checkFailed = [&] {
        const std::string found = verdict.get();
        if (found == "ok") return false;
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteOpening,
                           "Could not open " + label + " database, error: " + found);
        return true;
    };
    if (const auto missing = missingFromSchema(raw, requiredSchema())) {
        if (checkFailed()) return false;
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteOpening,
                           "Could not open " + label + " database, error: no " + *missing);
        return false;
    }

    execute(raw, "BEGIN");
    int succeeded = 0;
    for (const std::string& statement : indexStatements()) {
        if (execute(raw, statement)) ++succeeded;
    }
    const std::string lastError = sqlite3_errmsg(raw);
    if (checkFailed()) {
        execute(raw, "ROLLBACK");
        return false;
    }
    if (succeeded == 0) {
        execute(raw, "ROLLBACK");
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteCreateIndexes,
                           "Could not create " + label + " indexes, error: " + lastError);
        return false;
    }
    // Committed, then the log folded into the file and deleted: a file still in WAL mode would
    // leave its indexes behind in the log at the rename.
    if (!execute(raw, "COMMIT") || journalMode(raw, "DELETE") != "delete") {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteCreateIndexes,
                           "Could not create " + label + " indexes, error: " + std::string(sqlite3_errmsg(raw)));
        return false;
    }
    return true;
}

FetchDBSaveResult BaseFetchDBLocalDataSource::swapDatabaseFile(const fs::path& extracted, const fs::path& destination,
                                                               const std::shared_ptr<SqliteDatabase>& database) const {
    std::error_code error;
    const auto swap = [&] {
        // Journals of the old file would be read as the new file's.
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            std::error_code ignored;
            fs::remove(destination.string() + suffix, ignored);
        }
        fs::rename(extracted, destination, error);
    };
    if (database) {
        database->replaceFile(swap);
    } else {
        swap();
    }
    if (error) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalAppGroup,
                           "Error: unable to install the database at " + destination.string() + ": " + error.message());
        return platform::err(FetchDBDataError::dbPath);
    }
    syncPath(destination.parent_path(), true);
    return platform::ok();
}

}  // namespace quorva
