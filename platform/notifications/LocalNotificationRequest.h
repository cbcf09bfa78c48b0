#pragma once

#include "platform/storage/JsonValue.h"

// The user info is held by value, so this value type needs the full JSON type.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// The wall-clock minute at which a local notification fires, in the zone of the centre.
struct NotificationTriggerComponents {
    int year = 1970;
    unsigned month = 1;
    unsigned day = 1;
    int hour = 0;
    int minute = 0;

    bool operator==(const NotificationTriggerComponents&) const = default;
};

// One local notification waiting to fire.
struct LocalNotificationRequest {
    std::string identifier;
    std::optional<std::string> contentTitle;
    std::optional<std::string> contentBody;
    // An object, carried back with the player's response.
    std::optional<JsonValue> contentUserInfo;
    std::string contentCategoryIdentifier;
    NotificationTriggerComponents triggerDateComponents;

    bool operator==(const LocalNotificationRequest&) const = default;
};

enum class NotificationAuthorizationStatus { notDetermined, authorized, denied };

}  // namespace platform
