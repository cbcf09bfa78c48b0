#pragma once

#include "widgetshared/WidgetConfigRepositoryProtocol.h"
#include "widgetshared/WidgetReloadRepositoryProtocol.h"
#include "platform/storage/KeyValueStore.h"

#include <functional>
#include <memory>
#include <string>

namespace ZNTWidgetCommon {

// The widgets' settings in the preferences the app shares with them (the app group's suite).
class WidgetConfigRepository final : public WidgetConfigRepositoryProtocol {
public:
    static constexpr const char* kTopEventsUrlKey = "fr.krx.quorvasport.topEventsUrlString";
    static constexpr const char* kTopEventsPath = "service-sport-zentrova-bff/v1/top-events";

    // Looked up at every access; null when the app group has no suite.
    using SharedDefaults = std::function<std::shared_ptr<platform::KeyValueStore>()>;

    WidgetConfigRepository(std::shared_ptr<WidgetReloadRepositoryProtocol> widgetReloadRepository,
                           SharedDefaults sharedDefaults, std::string backendBaseUrl);

    // The address on the backend's host, `backendBaseUrl` ending with "/" or not.
    static std::string defaultTopEventsUrl(const std::string& backendBaseUrl);

    std::string topEventsUrlString() const override;
    // Stores and reloads the large and medium widgets only when the address changes.
    void setTopEventsUrlString(const std::string& url) override;

private:
    std::shared_ptr<platform::KeyValueStore> suite() const;

    std::shared_ptr<WidgetReloadRepositoryProtocol> m_widgetReloadRepository;
    SharedDefaults m_sharedDefaults;
    std::string m_defaultUrl;
};

}  // namespace ZNTWidgetCommon
