#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class MigrationContext;
class ObjectClass;

// How to open a store file.
struct ObjectStoreConfiguration {
    std::filesystem::path fileURL;
    // Kept in PRAGMA user_version.
    std::uint64_t schemaVersion = 0;
    // The stored classes; classes they link to are added automatically.
    std::vector<const ObjectClass*> objectClasses;
    // Runs when the file's version is lower, after added tables and columns were created with
    // their declared defaults, in the same transaction.
    std::function<void(MigrationContext&, std::uint64_t oldSchemaVersion)> migrationBlock;
    // Asked at open with the file's total and used bytes; true compacts the file (VACUUM).
    std::function<bool(std::uint64_t totalBytes, std::uint64_t usedBytes)> shouldCompactOnLaunch;
    bool readOnly = false;
    // A page limit, which makes a write past it fail as a full disk would (tests).
    std::optional<std::int64_t> maxPageCount;
    // Where observers are called; called at once on the committing thread when absent.
    std::shared_ptr<DispatchQueueProtocol> notificationQueue;
};

}  // namespace platform
