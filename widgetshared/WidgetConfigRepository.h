#pragma once

#include "widgetshared/WidgetConfigRepositoryProtocol.h"
#include "platform/storage/KeyValueStore.h"

#include <memory>

namespace ZNTWidgetCommon {

// The widgets' settings in the preferences the app shares with them.
class WidgetConfigRepository final : public WidgetConfigRepositoryProtocol {
public:
    static constexpr const char* kTopEventsUrlKey = "widgetTopEventsUrl";

    explicit WidgetConfigRepository(std::shared_ptr<platform::KeyValueStore> sharedDefaults)
        : m_sharedDefaults(std::move(sharedDefaults)) {}

    std::string topEventsUrlString() const override { return m_sharedDefaults->string(kTopEventsUrlKey).value_or(""); }
    void setTopEventsUrlString(const std::string& url) override { m_sharedDefaults->setString(kTopEventsUrlKey, url); }

private:
    std::shared_ptr<platform::KeyValueStore> m_sharedDefaults;
};

}  // namespace ZNTWidgetCommon
