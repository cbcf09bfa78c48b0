/*
 * Compares the running version with the one recorded by an earlier start, and separately copies
 * the full version text to the settings. Both use cases take their version from
 * VersionRepositoryProtocol and hold no state beyond their repositories. A start has to call
 * checkAppUpdate before saveCurrentVersion, because saving overwrites the version that the check
 * compares with.
 */
#pragma once

#include "app/Feature/SplashScreen/Data/AppUpdateRepository.h"
#include "app/Feature/SplashScreen/Data/VersionRepository.h"

#include <memory>
#include <optional>

namespace quorva {

class AppUpdateUseCaseProtocol {
public:
    virtual ~AppUpdateUseCaseProtocol() = default;
    // false: first launch; true: another version was recorded; absent: same version.
    virtual std::optional<bool> checkAppUpdate() const = 0;
    virtual void saveCurrentVersion() = 0;
};

class AppUpdateUseCase final : public AppUpdateUseCaseProtocol {
public:
    AppUpdateUseCase(std::shared_ptr<AppUpdateRepositoryProtocol> appUpdateRepository,
                     std::shared_ptr<const VersionRepositoryProtocol> versionRepository)
        : m_appUpdateRepository(std::move(appUpdateRepository)), m_versionRepository(std::move(versionRepository)) {}

    // The result has three states, so test the optional before its value: a first launch gives an
    // optional that holds false, which still counts as true in a plain if.
    std::optional<bool> checkAppUpdate() const override {
        const auto last = m_appUpdateRepository->lastAppVersion();
        if (!last) return false;
        // This is text equality, not version order: with "5.1" recorded, both "5.2" and "5.0" are
        // reported as an update.
        if (*last == m_versionRepository->appVersion()) return std::nullopt;
        return true;
    }
    void saveCurrentVersion() override { m_appUpdateRepository->setLastAppVersion(m_versionRepository->appVersion()); }

private:
    std::shared_ptr<AppUpdateRepositoryProtocol> m_appUpdateRepository;
    std::shared_ptr<const VersionRepositoryProtocol> m_versionRepository;
};

class VersionCopyToSettingsUseCaseProtocol {
public:
    virtual ~VersionCopyToSettingsUseCaseProtocol() = default;
    virtual void copyVersionToSettings() = 0;
};

class VersionCopyToSettingsUseCase final : public VersionCopyToSettingsUseCaseProtocol {
public:
    VersionCopyToSettingsUseCase(std::shared_ptr<SettingsRepositoryProtocol> settingsRepository,
                                 std::shared_ptr<const VersionRepositoryProtocol> versionRepository)
        : m_settingsRepository(std::move(settingsRepository)), m_versionRepository(std::move(versionRepository)) {}

    // Writes the joined form, for example "5.2-abc+17" for version 5.2, release abc and build 17.
    void copyVersionToSettings() override { m_settingsRepository->saveAppVersion(m_versionRepository->fullVersion()); }

private:
    std::shared_ptr<SettingsRepositoryProtocol> m_settingsRepository;
    std::shared_ptr<const VersionRepositoryProtocol> m_versionRepository;
};

}  // namespace quorva
