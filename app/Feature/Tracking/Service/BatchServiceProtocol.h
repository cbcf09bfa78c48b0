#pragma once

#include "app/Feature/Tracking/Service/TrackingVendorServiceProtocol.h"
#include "platform/push/PushClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace quorva {

// Why a profile write did not happen.
struct BatchServiceError {
    enum class Kind { refused, notAllowed };
    Kind kind = Kind::refused;
    std::string message;
    bool operator==(const BatchServiceError&) const = default;
};

class BatchServiceProtocol : public TrackingVendorServiceProtocol {
public:
    using AttributeCompletion = std::function<void(std::optional<platform::PushValue>)>;
    using TagsCompletion = std::function<void(std::optional<std::set<std::string>>)>;

    virtual void addTags(const std::set<std::string>& tags, const std::string& collection) = 0;
    virtual void removeTags(const std::set<std::string>& tags, const std::string& collection) = 0;
    // The completion gets nothing on success, the error otherwise.
    virtual void setBooleanAttribute(bool value, const std::string& key,
                                     std::function<void(std::optional<BatchServiceError>)> completion) = 0;
    // The value of one attribute, or the tags of one collection; nothing when absent or not fetched.
    virtual void fetchAttribute(const std::string& key, AttributeCompletion completion) = 0;
    virtual void fetchTagCollection(const std::string& collection, TagsCompletion completion) = 0;

    virtual std::optional<std::string> installationId() const = 0;
    virtual void setDeviceToken(const std::string& token) = 0;
    // The notification layer's foreground-presentation and response callbacks, handed on.
    virtual void willPresentNotification(const platform::PushNotification& notification,
                                         bool willShowSystemForegroundAlert) = 0;
    virtual void didReceiveNotificationResponse(const platform::PushNotification& notification) = 0;
    virtual void setDoNotDisturbEnabled(bool enabled) = 0;
    virtual void showPendingMessage() = 0;
    virtual std::optional<std::string> customUserId() const = 0;
    virtual void setCustomUserId(std::optional<std::string> identifier) = 0;
    // The push client itself, for its own debugger.
    virtual const std::shared_ptr<platform::PushClient>& client() const = 0;
};

}  // namespace quorva
