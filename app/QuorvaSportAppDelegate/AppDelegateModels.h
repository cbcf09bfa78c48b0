#pragma once

#include "app/Utils/Extensions/UrlHelpers.h"
#include "platform/push/PushClient.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What the process was started with.
struct LaunchOptions {
    std::optional<std::string> url;
    // "nil", or the options as the launch log line shows them (the URL as every log shows one).
    std::string debugDescription() const { return url ? "[url: " + loggableUrl(*url) + "]" : "nil"; }
};

// A quick action of the app's launcher entry; its type is a deep link of the app.
struct ShortcutItem {
    std::string type;
    std::string localizedTitle;
};

// An activity handed over from elsewhere (a web page the app can show).
struct UserActivity {
    static constexpr const char* kBrowsingWeb = "NSUserActivityTypeBrowsingWeb";
    std::string activityType;
    std::optional<std::string> webPageUrl;
    std::string description() const { return "<UserActivity " + activityType + ">"; }
};

// The player's answer to a delivered notification.
struct NotificationResponse {
    // A tap on the notification itself rather than on one of its actions.
    static constexpr const char* kDefaultActionIdentifier = "com.apple.UNNotificationDefaultActionIdentifier";
    platform::PushNotification notification;
    std::string categoryIdentifier;
    std::string actionIdentifier;
    std::string description() const {
        return "<NotificationResponse " + notification.identifier + " " + categoryIdentifier + " " + actionIdentifier + ">";
    }
};

// How a notification that arrives in the foreground is shown, as bits.
struct NotificationPresentationOptions {
    static constexpr int sound = 2;
    static constexpr int alert = 4;
};

struct NotificationAction {
    std::string identifier;
    std::string title;
    int options = 0;  // 4: brings the app to the foreground
};

struct NotificationCategory {
    std::string identifier;
    std::vector<NotificationAction> actions;
    int options = 0;
};

}  // namespace quorva
