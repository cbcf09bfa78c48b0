/*
 * Keeps the app's version in two separate stores: one repository reads and writes the version of
 * an earlier launch through the user defaults source, the other only writes the text for the
 * settings page. Each sits behind an interface, so callers need not know the store or its key.
 */
#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "platform/storage/KeyValueStore.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

class AppUpdateRepositoryProtocol {
public:
    virtual ~AppUpdateRepositoryProtocol() = default;
    // The app's marketing version at the previous launch that recorded it.
    virtual std::optional<std::string> lastAppVersion() const = 0;
    virtual void setLastAppVersion(const std::string& version) = 0;
};

class AppUpdateRepository final : public AppUpdateRepositoryProtocol {
public:
    // Changing this key would lose sight of the version already saved under the old one.
    static constexpr const char* kKey = "UpdateBundleShortVersion";

    explicit AppUpdateRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    // An empty optional means that the source gave no version for the key.
    std::optional<std::string> lastAppVersion() const override { return m_dataSource->stringForKey(kKey); }
    void setLastAppVersion(const std::string& version) override {
        m_dataSource->set(std::optional<std::string>(version), kKey);
    }

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_dataSource;
};

class SettingsRepositoryProtocol {
public:
    virtual ~SettingsRepositoryProtocol() = default;
    virtual void saveAppVersion(const std::string& version) = 0;
};

// The app's page of the settings: the full version text.
class SettingsRepository final : public SettingsRepositoryProtocol {
public:
    static constexpr const char* kKey = "title_app_version_preference";

    // Shares ownership of the store, which must not be null: saveAppVersion uses it unchecked.
    explicit SettingsRepository(std::shared_ptr<platform::KeyValueStore> dataSource) : m_dataSource(std::move(dataSource)) {}

    void saveAppVersion(const std::string& version) override { m_dataSource->setString(kKey, version); }

private:
    std::shared_ptr<platform::KeyValueStore> m_dataSource;
};

}  // namespace quorva
