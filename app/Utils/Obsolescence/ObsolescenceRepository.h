/*
 * Keeps one version string in the user defaults, behind an interface that lets its callers work
 * without knowing the storage.
 */
#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

class ObsolescenceRepositoryProtocol {
public:
    virtual ~ObsolescenceRepositoryProtocol() = default;
    // The lowest supported system version the notice was last shown for.
    virtual std::optional<std::string> lastShownMinOsVersion() const = 0;
    // Replaces the previous value, so no history is kept: after "15" then "16", a return to "15"
    // no longer equals the stored text.
    virtual void setLastShownMinOsVersion(const std::string& version) = 0;
};

class ObsolescenceRepository final : public ObsolescenceRepositoryProtocol {
public:
    // Names the stored entry; with another key, values saved earlier would no longer be found.
    static constexpr const char* kKey = "ObsolescenceMinOsVersion";

    explicit ObsolescenceRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    std::optional<std::string> lastShownMinOsVersion() const override { return m_dataSource->stringForKey(kKey); }
    void setLastShownMinOsVersion(const std::string& version) override {
        m_dataSource->set(std::optional<std::string>(version), kKey);
    }

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
