#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <string>

namespace platform {

// Why a data folder could not be locked.
struct DataFolderLockError {
    enum class Kind {
        heldByAnother,  // another live process holds it
        failed,         // the folder or its lock file cannot be made or opened
    };
    Kind kind = Kind::failed;
    std::string message;  // names the lock file
};

// An exclusive lock on a data folder, held while the object lives (and released by the system
// when the process ends, however it ends): one process at a time opens the folder's files.
// The lock is an advisory lock on a file in the folder; the descriptor is not inherited by
// programs the process starts.
class DataFolderLock {
public:
    static constexpr const char* kLockFileName = ".lock";

    // Creates the folder when needed; never waits for another holder.
    static Result<DataFolderLock, DataFolderLockError> acquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    const std::filesystem::path& folder() const { return m_folder; }

private:
    DataFolderLock(std::filesystem::path folder, int descriptor);

    std::filesystem::path m_folder;
    int m_descriptor = -1;
};

}  // namespace platform
