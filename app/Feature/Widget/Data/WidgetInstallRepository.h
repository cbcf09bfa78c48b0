#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Widget/Domain/WidgetInstallRepositoryProtocol.h"
#include "platform/widgetkit/WidgetCenterProtocol.h"

#include <memory>

namespace quorva {

// The installed widgets of the last check, under "znt.installedWidgets" in the app's own
// preferences: a JSON array of the kinds' raw values, one per widget.
class WidgetInstallRepository final : public WidgetInstallRepositoryProtocol {
public:
    static constexpr const char* kInstalledWidgetsKey = "znt.installedWidgets";
    static constexpr std::size_t kMaxStoredBytes = 16 * 1024;

    WidgetInstallRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaultsDataSource,
                            std::shared_ptr<platform::WidgetCenterProtocol> widgetCenter);

    platform::Result<Kinds, std::string> getCurrentInstalledWidgets() override;
    platform::Result<Kinds, std::string> getInstalledWidgets() override;
    platform::Result<platform::Unit, std::string> saveInstalledWidgets(const Kinds& kinds) override;

    // The stored bytes read back; kinds of no known widget dropped.
    static platform::Result<Kinds, std::string> decode(const std::vector<std::uint8_t>& data);

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_userDefaultsDataSource;
    std::shared_ptr<platform::WidgetCenterProtocol> m_widgetCenter;
};

}  // namespace quorva
