#pragma once

#include "app/Data/Source/Sqlite/SqliteDatabase.h"
#include "app/Feature/SplashScreen/Data/FetchDBLocalDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/zip/SingleEntryZipStream.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// Where one archive goes: the archive URL (its last component names the one entry the
// archive must hold, without ".zip"), the installed file's name and the manager's handle on it.
struct FetchDBLocalRequest {
    platform::Url sqliteUrl;
    std::string sqliteFilename;
    std::shared_ptr<SqliteDatabase> database;
};

// The installation shared by the offer and results databases. All or nothing: the archive is
// extracted into a private folder of the container while it downloads; it must hold only the
// one expected entry, within the size limit, and that entry must be a sound SQLite file (header,
// quick check) with every table and column the app reads; its indexes are built and it is
// flushed before it replaces the database in use by an atomic rename, made while the handle is
// closed and no statement can start. On any failure the database in use stays as it was, and
// the folder goes with whatever it holds.
class BaseFetchDBLocalDataSource : public FetchDBLocalDataSourceProtocol,
                                   public std::enable_shared_from_this<BaseFetchDBLocalDataSource> {
public:
    using ContainerPathProvider = std::function<std::optional<std::string>()>;

    // `installQueue` runs the installations (never the main queue: they take seconds on a large
    // file); completions go to `callbackQueue`.
    BaseFetchDBLocalDataSource(std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                               ContainerPathProvider containerPath,
                               std::shared_ptr<platform::DispatchQueueProtocol> installQueue,
                               std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue,
                               FetchDBLimits limits = {});

    std::shared_ptr<FetchDBInstallFolder> makeInstallFolder() const override;
    std::shared_ptr<platform::SingleEntryZipStream> makeArchiveStream(const FetchDBInstallFolder& folder) const override;
    void save(std::shared_ptr<FetchDBInstallFolder> folder, std::shared_ptr<platform::SingleEntryZipStream> archive,
              FetchDBSaveCompletion completion) override;

    // The whole installation of archive bytes already in memory, synchronously on the calling
    // thread, through a new private folder.
    FetchDBSaveResult save(const FetchDBLocalRequest& request, const std::string& data) const;

    // Checks the extracted file and builds its indexes; true when it may be installed.
    bool createIndexes(const std::filesystem::path& path) const;

protected:
    virtual FetchDBLocalRequest request() const = 0;
    // Run in order whatever the outcome of the previous ones; at least one must succeed.
    virtual std::vector<std::string> indexStatements() const = 0;
    // What the app's queries read; a file without any of it is not installed.
    virtual FetchDBRequiredSchema requiredSchema() const = 0;
    // "offer" or "result", for the log lines.
    virtual std::string databaseLabel() const = 0;

    const ConfigurationUseCaseProtocol& configurationUseCase() const { return *m_configurationUseCase; }

private:
    std::shared_ptr<FetchDBInstallFolder> makeInstallFolder(const FetchDBLocalRequest& request) const;
    std::shared_ptr<platform::SingleEntryZipStream> makeArchiveStream(const FetchDBLocalRequest& request,
                                                                      const FetchDBInstallFolder& folder) const;
    // Checks, indexes and installs the file that `archive` extracted, once it has all its bytes.
    FetchDBSaveResult install(const FetchDBLocalRequest& request, platform::SingleEntryZipStream& archive) const;
    FetchDBSaveResult swapDatabaseFile(const std::filesystem::path& extracted, const std::filesystem::path& destination,
                                       const std::shared_ptr<SqliteDatabase>& database) const;

    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    ContainerPathProvider m_containerPath;
    std::shared_ptr<platform::DispatchQueueProtocol> m_installQueue;
    std::shared_ptr<platform::DispatchQueueProtocol> m_callbackQueue;
    FetchDBLimits m_limits;
};

}  // namespace quorva
