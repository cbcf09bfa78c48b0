#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Privacy/Domain/NotificationAuthorizationRequesterProtocol.h"
#include "app/Navigation/AppCoordinator.h"
#include "app/Utils/Configuration/Configurations.h"
#include "app/Utils/Configuration/DeploymentConfiguration.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/consent/ConsentManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Url.h"
#include "platform/net/DesktopHandOffRule.h"
#include "platform/net/HttpTransportProtocol.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/push/PushClient.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/webanalytics/WebAnalyticsTracker.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Where the app's files and settings come from: the process's own, or a test's.
struct AppEnvironmentSources {
    const platform::Bundle* bundle = nullptr;
    const DeploymentConfiguration* deployment = nullptr;
    Configurations* configurations = nullptr;
    std::shared_ptr<platform::KeyValueStore> standardDefaults;
    // The preferences shared with the widgets; absent without app-group container.
    std::shared_ptr<platform::KeyValueStore> sharedDefaults;
    std::function<std::optional<std::string>()> containerPath;
    SqliteDbManager* databases = nullptr;
    // The data folder (preferences, pending notifications, a relative secrets file); the
    // process's when empty.
    std::filesystem::path dataRoot;
    // The wall and monotonic time of the whole app; the system's when null.
    std::shared_ptr<const platform::ClockProtocol> clock;
    // The system's version; the distribution's release (os-release) when empty.
    std::function<std::string()> readSystemVersion;
};

// The process-wide platform objects the dependency modules build the app's services on: the
// queues, the clock, the transport, the stores and the outside-service clients. Made once by
// the process entry (or a test) and handed to every module.
struct AppEnvironment : AppEnvironmentSources {
    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    // Installs of downloaded databases, both kinds on one serial queue: one at a time.
    std::shared_ptr<platform::DispatchQueueProtocol> installQueue;
    // Slow work off the main queue (reading the signing keys).
    std::shared_ptr<platform::DispatchQueueProtocol> workQueue;
    std::shared_ptr<platform::HttpTransportProtocol> transport;
    std::shared_ptr<platform::NotificationBroadcaster> broadcaster;

    std::shared_ptr<platform::RemoteConfig> remoteConfig;
    std::shared_ptr<platform::WebAnalyticsTracker> webAnalyticsTracker;
    std::shared_ptr<platform::AttributionClient> attribution;
    std::shared_ptr<platform::PushClient> push;
    platform::AnalyticsClient* analytics = nullptr;
    std::shared_ptr<platform::ConsentManager> consentManager;
    std::shared_ptr<NotificationAuthorizationRequesterProtocol> notificationAuthorization;
    std::optional<std::string> identifierForVendor;
    std::string systemVersion;
    // Hands an address to the system (browser, mail handler, dialler) under the one rule of
    // `platform::DesktopHandOffRule`: an https page, or what `accepts` adds; false when refused or
    // nothing took it. The process entry gives the desktop's; without it nothing opens.
    std::function<bool(const platform::Url&, platform::DesktopHandOffRule::Accepts accepts)> openUrl;
    // Whether the app is in the background (a download answered then is not installed); asked
    // on the main queue. False until the process entry gives the window's state.
    std::function<bool()> isInBackground;
    // Run start-up work on the main queue once the window (whatever it shows), or the tab bar,
    // has been drawn, so that frame does not wait for it; in line when the process entry gives
    // none.
    std::function<void(std::function<void()>)> afterNextFrame;
    std::function<void(std::function<void()>)> afterNextTabFrame;

    // Builds the coordinator on the platform window with the plain collaborators given.
    std::function<std::shared_ptr<AppCoordinator>(AppCoordinator::Dependencies)> makeCoordinator;

    using Sources = AppEnvironmentSources;
    // The process's: everything lives under the data folder (QUORVA_HOME, else the user's data
    // folder) and talks to the deployment's backend.
    static Sources processSources();

    // The real objects on the given main queue, over the given sources.
    static AppEnvironment make(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, const Sources& sources,
                               std::function<std::shared_ptr<AppCoordinator>(AppCoordinator::Dependencies)> makeCoordinator);
};

}  // namespace quorva
