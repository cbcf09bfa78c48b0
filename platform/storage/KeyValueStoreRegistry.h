#pragma once

#include "platform/storage/KeyValueStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

// Hands out one store per suite name for a preferences folder, so every user of a suite
// shares its values and its lock.
class KeyValueStoreRegistry {
public:
    explicit KeyValueStoreRegistry(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return m_directory; }
    std::shared_ptr<KeyValueStore> standard();
    // nullptr when the name could not be a file name.
    std::shared_ptr<KeyValueStore> suite(std::string_view name);

    // The process-wide registry; by default on PlatformPaths().preferencesDirectory().
    static std::shared_ptr<KeyValueStoreRegistry> shared();
    // Replaces the process-wide registry (tests, or a start-up that picks another folder).
    static void setShared(std::shared_ptr<KeyValueStoreRegistry> registry);

private:
    std::filesystem::path m_directory;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<KeyValueStore>, std::less<>> m_stores;
};

}  // namespace platform
