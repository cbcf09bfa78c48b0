#include "app/Feature/SplashScreen/Data/BaseFetchDBLocalDataSource.h"

#include "app/Utils/Logging/DLog.h"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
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

// A folder of the container that only this installation uses, removed with its content.
class PrivateFolder {
public:
    static std::optional<PrivateFolder> make(const fs::path& parent, const std::string& prefix) {
        std::string pattern = (parent / (prefix + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
        return PrivateFolder(fs::path(pattern));
    }
    PrivateFolder(PrivateFolder&& other) noexcept : m_path(std::exchange(other.m_path, {})) {}
    PrivateFolder& operator=(PrivateFolder&&) = delete;
    ~PrivateFolder() {
        if (m_path.empty()) return;
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    explicit PrivateFolder(fs::path path) : m_path(std::move(path)) {}
    fs::path m_path;
};

// Folders left by an installation that did not end (the process was killed).
void removeStaleFolders(const fs::path& container, const std::string& prefix) {
    std::error_code error;
    for (fs::directory_iterator it(container, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

bool writeZipData(const std::string& data, const fs::path& path, std::string& reason) {
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    if (output) output.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (output) output.flush();
    if (output) return true;
    reason = std::strerror(errno);
    return false;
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

}  // namespace

BaseFetchDBLocalDataSource::BaseFetchDBLocalDataSource(
    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase, ContainerPathProvider containerPath,
    std::shared_ptr<const platform::ZipExtractorProtocol> extractor,
    std::shared_ptr<platform::DispatchQueueProtocol> installQueue,
    std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue)
    : m_configurationUseCase(std::move(configurationUseCase)),
      m_containerPath(std::move(containerPath)),
      m_extractor(std::move(extractor)),
      m_installQueue(std::move(installQueue)),
      m_callbackQueue(std::move(callbackQueue)) {}

std::string BaseFetchDBLocalDataSource::installFolderPrefix(const std::string& sqliteFilename) {
    return ".install-" + sqliteFilename + "-";
}

void BaseFetchDBLocalDataSource::save(std::string data, FetchDBSaveCompletion completion) {
    // The request reads the configuration here, on the caller's thread.
    m_installQueue->async([self = shared_from_this(), request = request(), data = std::move(data),
                           completion = std::move(completion)] {
        const FetchDBSaveResult result = self->save(request, data);
        self->m_callbackQueue->async([completion, result] { completion(result); });
    });
}

FetchDBSaveResult BaseFetchDBLocalDataSource::save(const FetchDBLocalRequest& request, const std::string& data) const {
    const auto container = m_containerPath ? m_containerPath() : std::nullopt;
    if (!container) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalAppGroup,
                           "Error: unable to get container for app group from url = " +
                               request.sqliteUrl.absoluteString());
        return platform::err(FetchDBDataError::zipPath);
    }
    const auto entry = expectedEntryName(request.sqliteUrl);
    if (!entry || !isPlainFileName(request.sqliteFilename)) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalFileUnzip,
                           "Error: unable to name the database of " + request.sqliteUrl.absoluteString());
        return platform::err(FetchDBDataError::unzip);
    }
    const std::string prefix = installFolderPrefix(request.sqliteFilename);
    removeStaleFolders(*container, prefix);
    auto folder = PrivateFolder::make(*container, prefix);
    if (!folder) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalAppGroup,
                           "Error: unable to get container for app group from url = " +
                               request.sqliteUrl.absoluteString());
        return platform::err(FetchDBDataError::zipPath);
    }

    const fs::path archivePath = folder->path() / kArchiveFileName;
    std::string reason;
    if (!writeZipData(data, archivePath, reason)) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteDownload, "retrieveSqliteDb fail with error: " + reason);
        return platform::err(FetchDBDataError::unzip);
    }
    const fs::path contentFolder = folder->path() / "content";
    if (const auto unzipped = unzip(archivePath, contentFolder, *entry); unzipped.isFailure()) return unzipped;
    DLOG_INFO("*** unzipFileAtPath: `" + archivePath.string() + "`");

    const fs::path extracted = contentFolder / *entry;
    if (!createIndexes(extracted)) return platform::err(FetchDBDataError::createIndexes);
    if (!syncPath(extracted, false)) DLOG_WARNING("Could not flush " + extracted.string());
    return swapDatabaseFile(extracted, fs::path(*container) / request.sqliteFilename, request.database);
}

FetchDBSaveResult BaseFetchDBLocalDataSource::unzip(const fs::path& archivePath, const fs::path& folder,
                                                    const std::string& expectedEntry) const {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const auto extracted = m_extractor->extract(archivePath, folder);
    if (extracted.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalFileUnzip,
                           "Error: unable to unzip file to " + folder.string() + " (" + extracted.error().message + ")");
        return platform::err(FetchDBDataError::unzip);
    }
    // Exactly the one expected file, at the top of the folder: nothing else is installed.
    const auto& files = extracted.value();
    const bool onlyExpected = files.size() == 1 && files.front().filename() == expectedEntry &&
                              files.front().parent_path().lexically_normal() == folder.lexically_normal();
    if (!onlyExpected) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalFileUnzip, "Error: unable to unzip file to " + folder.string() +
                                                                   " (the archive does not hold only " +
                                                                   expectedEntry + ")");
        return platform::err(FetchDBDataError::unzip);
    }
    return platform::ok();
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
    // The file is private until the rename, and flushed before it: no journal on disk is needed,
    // and a file left in WAL mode leaves it here so no side file ever sits next to the database.
    execute(raw, "PRAGMA journal_mode=MEMORY");
    execute(raw, "PRAGMA synchronous=OFF");
    execute(raw, "PRAGMA cache_size=-32768");
    if (const std::string verdict = quickCheck(raw); verdict != "ok") {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteOpening,
                           "Could not open " + label + " database, error: " + verdict);
        return false;
    }

    execute(raw, "BEGIN");
    int succeeded = 0;
    for (const std::string& statement : indexStatements()) {
        if (execute(raw, statement)) ++succeeded;
    }
    const std::string lastError = sqlite3_errmsg(raw);
    if (succeeded == 0) {
        execute(raw, "ROLLBACK");
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteCreateIndexes,
                           "Could not create " + label + " indexes, error: " + lastError);
        return false;
    }
    if (!execute(raw, "COMMIT")) {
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
