#pragma once

#include "platform/objectstore/MigrationContext.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/ObjectStoreConfiguration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// Where and how the app's object store is opened: "db.realm" in the app-group container,
// schema version 43, one migration step and the compaction rule.
class RealmConfiguration {
public:
    RealmConfiguration() = delete;

    static constexpr std::string_view fileName = "db.realm";
    static constexpr std::uint64_t schemaVersion = 43;
    static constexpr std::uint64_t compactionThresholdBytes = 50ull * 1024 * 1024;

    // Absent when the app group has no identifier or no container (a console line says why).
    static std::optional<platform::ObjectStoreConfiguration> configuration();
    // The same from an explicit container folder.
    static std::optional<platform::ObjectStoreConfiguration> configuration(
        const std::optional<std::string>& containerPath);

    // Every stored class of the store.
    static std::vector<const platform::ObjectClass*> objectClasses();
    // Files up to version 42 get `statId` = -1 on events and validated bets.
    static void migrate(platform::MigrationContext& migration, std::uint64_t oldSchemaVersion);
    // Compacts a file larger than 50 MiB of which less than half is in use.
    static bool shouldCompactOnLaunch(std::uint64_t totalBytes, std::uint64_t usedBytes);
};

}  // namespace quorva
