/*
 * Maps suite names to stores in one folder, making a store at its first request and returning that
 * same pointer afterwards. The process-wide registry sits behind a mutex of its own and is built
 * on first use unless setShared() put one in place earlier. Stores handed out before a setShared()
 * call stay with their holders, while later shared() calls see the new registry.
 */
#include "platform/storage/KeyValueStoreRegistry.h"

#include "platform/storage/PlatformPaths.h"

namespace platform {

namespace {

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<KeyValueStoreRegistry>& sharedRegistry() {
    static std::shared_ptr<KeyValueStoreRegistry> registry;
    return registry;
}

}  // namespace

KeyValueStoreRegistry::KeyValueStoreRegistry(std::filesystem::path directory) : m_directory(std::move(directory)) {}

std::shared_ptr<KeyValueStore> KeyValueStoreRegistry::standard() { return suite(KeyValueStore::kStandardSuiteName); }

std::shared_ptr<KeyValueStore> KeyValueStoreRegistry::suite(std::string_view name) {
    if (!KeyValueStore::isValidSuiteName(name)) return nullptr;
    std::lock_guard lock(m_mutex);
    // Search and creation share one lock, so two threads asking for a new suite cannot end up with
    // two stores on one file.
    if (auto it = m_stores.find(name); it != m_stores.end()) return it->second;
    auto store = std::make_shared<KeyValueStore>(m_directory, std::string(name));
    m_stores.emplace(std::string(name), store);
    return store;
}

std::shared_ptr<KeyValueStoreRegistry> KeyValueStoreRegistry::shared() {
    std::lock_guard lock(sharedMutex());
    auto& registry = sharedRegistry();
    if (!registry) registry = std::make_shared<KeyValueStoreRegistry>(PlatformPaths().preferencesDirectory());
    return registry;
}

void KeyValueStoreRegistry::setShared(std::shared_ptr<KeyValueStoreRegistry> registry) {
    std::lock_guard lock(sharedMutex());
    sharedRegistry() = std::move(registry);
}

}  // namespace platform
