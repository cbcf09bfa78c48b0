#pragma once

#include "app/Feature/LiveNotifications/Data/LiveNotificationsJsonDataSourceProtocol.h"

#include "platform/core/Result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {
class Bundle;
}

namespace quorva {

// Reads the bundled "notifsBySport.json" again at every call. Any missing key or value of the
// wrong type makes the whole list unusable: no partial list.
class LiveNotificationsJsonDataSource final : public LiveNotificationsJsonDataSourceProtocol {
public:
    static constexpr std::size_t kMaxFileSize = 256 * 1024;
    static constexpr std::size_t kMaxDepth = 8;

    // Without a bundle, the app's own.
    explicit LiveNotificationsJsonDataSource(const platform::Bundle* bundle = nullptr) : m_bundle(bundle) {}

    std::optional<std::vector<LiveNotificationsSportDataModel>> getDefaultNotificationsBySport() const override;

    // The list in `text`, or why it is refused.
    static platform::Result<std::vector<LiveNotificationsSportDataModel>, std::string> decode(std::string_view text);

private:
    const platform::Bundle* m_bundle;
};

}  // namespace quorva
