#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Menu/Domain/DarkModeRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The choice as an integer under "darkModeSetting"; a missing or unknown value follows the system.
class DarkModeRepository final : public DarkModeRepositoryProtocol {
public:
    static constexpr const char* kKey = "darkModeSetting";

    explicit DarkModeRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    DarkModeSetting getDarkModeSetting() const override {
        return darkModeSettingOrAutomatic(m_dataSource->integerForKey(kKey));
    }
    void save(DarkModeSetting setting) override { m_dataSource->set(rawValue(setting), kKey); }

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
