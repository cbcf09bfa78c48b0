#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A value of the installation's profile or of an event's data.
using PushValue = std::variant<std::int64_t, double, bool, std::string, Date>;

// What the client hands its event dispatchers: a notification opened or an in-app message's life.
struct PushEventPayload {
    std::optional<std::string> deeplink;
    std::optional<std::string> trackingIdentifier;
};

// Receives the client's notification and in-app message events.
class PushEventDispatcher {
public:
    virtual ~PushEventDispatcher() = default;
    virtual void dispatchEvent(int type, const PushEventPayload& payload) = 0;
};

struct PushTrackedEvent {
    std::string name;
    std::optional<std::string> label;
    std::map<std::string, PushValue> data;
    bool operator==(const PushTrackedEvent&) const = default;
};

// A notification handed over by the desktop notification layer.
struct PushNotification {
    std::string identifier;
    std::map<std::string, std::string> payload;
    bool operator==(const PushNotification&) const = default;
};

class PushClient;

// Collects changes of the installation's profile; nothing changes until `save()`.
class PushProfileEditor {
public:
    // The setters answer false, and keep nothing, for a text that is not UTF-8: the profile
    // file could not hold it.
    bool addTag(const std::string& tag, const std::string& collection);
    void removeTag(const std::string& tag, const std::string& collection);
    bool setNumberAttribute(const std::string& key, double value);
    // False (and nothing kept) for a key that is not 1 to 30 letters, digits or "_".
    bool setBooleanAttribute(const std::string& key, bool value);
    bool setCustomUserId(std::optional<std::string> identifier);
    void save();

private:
    friend class PushClient;
    explicit PushProfileEditor(std::weak_ptr<PushClient> client) : m_client(std::move(client)) {}

    std::weak_ptr<PushClient> m_client;
    std::vector<std::function<void(PushClient&)>> m_changes;
};

// Our push and in-app messaging client. The installation's profile (attributes, tag
// collections, custom user id), the opt-out and the installation id are kept in one JSON file
// of the app container. Until started, and while opted out, events and profile changes are
// dropped. Fetches answer on the callback queue; offline they answer with nothing.
class PushClient : public std::enable_shared_from_this<PushClient> {
public:
    using Attributes = std::map<std::string, PushValue>;
    using TagCollections = std::map<std::string, std::set<std::string>>;

    PushClient(std::filesystem::path storeFile, std::shared_ptr<DispatchQueueProtocol> callbackQueue,
               std::function<std::string()> makeInstallationId = {});

    void setAutomaticIntegrationEnabled(bool enabled);
    void setInternalLogsEnabled(bool enabled);
    void setCanUseAdvertisingIdentifier(bool allowed);
    void start(const std::string& apiKey);
    void optIn();
    void optOutAndWipeData();

    PushProfileEditor editor();
    void fetchAttributes(std::function<void(std::optional<Attributes>)> completion);
    void fetchTagCollections(std::function<void(std::optional<TagCollections>)> completion);
    void trackEvent(const std::string& name, const std::optional<std::string>& label,
                    const std::map<std::string, PushValue>& data = {});

    std::optional<std::string> installationId() const;
    std::optional<std::string> customUserId() const;

    void setDoNotDisturbEnabled(bool enabled);
    bool isDoNotDisturbEnabled() const;
    void showPendingMessage();
    void setDeviceToken(const std::string& token);
    // The notification layer's callbacks: a notification about to be shown while the app is in
    // front (and whether the system's own alert will show), and the player's answer to one.
    void handleWillPresentNotification(const PushNotification& notification, bool willShowSystemForegroundAlert);
    void handleNotificationResponse(const PushNotification& notification);

    void addEventDispatcher(std::shared_ptr<PushEventDispatcher> dispatcher);
    // Hands an event to every dispatcher (the message layer calls it; tests too).
    void dispatchEvent(int type, const PushEventPayload& payload);

    // Offline, fetches answer with nothing.
    void setOnline(bool online);

    // What was asked, for reading back.
    bool isStarted() const;
    bool isOptedOut() const;
    std::optional<std::string> apiKey() const;
    int startCount() const;
    bool isAutomaticIntegrationEnabled() const;
    bool isInternalLogsEnabled() const;
    bool canUseAdvertisingIdentifier() const;
    int savedEditorCount() const;
    int wipeCount() const;
    int pendingMessagesShown() const;
    std::optional<std::string> deviceToken() const;
    std::vector<std::pair<PushNotification, bool>> presentedNotifications() const;
    std::vector<PushNotification> notificationResponses() const;
    Attributes attributes() const;
    TagCollections tagCollections() const;
    std::vector<PushTrackedEvent> trackedEvents() const;

private:
    friend class PushProfileEditor;
    bool acceptsChangesLocked() const { return m_started && !m_optedOut; }
    void applySaved(const std::vector<std::function<void(PushClient&)>>& changes);
    void load();
    void persistLocked() const;

    std::filesystem::path m_storeFile;
    std::shared_ptr<DispatchQueueProtocol> m_callbackQueue;
    std::function<std::string()> m_makeInstallationId;
    mutable std::mutex m_mutex;
    bool m_started = false;
    bool m_optedOut = false;
    bool m_online = true;
    bool m_automaticIntegration = true;
    bool m_internalLogs = false;
    bool m_advertisingIdentifier = true;
    bool m_doNotDisturb = false;
    int m_startCount = 0;
    int m_savedEditors = 0;
    int m_wipes = 0;
    int m_pendingShown = 0;
    std::optional<std::string> m_apiKey;
    std::optional<std::string> m_installationId;
    std::optional<std::string> m_customUserId;
    std::optional<std::string> m_deviceToken;
    Attributes m_attributes;
    TagCollections m_tags;
    std::vector<PushTrackedEvent> m_events;
    std::vector<std::pair<PushNotification, bool>> m_presented;
    std::vector<PushNotification> m_responses;
    std::vector<std::shared_ptr<PushEventDispatcher>> m_dispatchers;
    // What the store file holds, as last read or written: an unchanged profile is not written
    // again (each write is synced to disk, and every launch starts and opts in).
    mutable std::optional<std::string> m_stored;
};

}  // namespace platform
