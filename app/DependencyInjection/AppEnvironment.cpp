/*
 * Assembles the objects that the dependency modules share. processSources() collects the process's
 * own settings and stores, and make() copies such a set into an environment, fills in what it
 * leaves out and builds the queues, transport and service clients on top. The order inside make()
 * matters, since later clients take the transport, clock, paths and identifier prepared before
 * them. The file locations prefer the app-group container and fall back on the data folder.
 */
#include "app/DependencyInjection/AppEnvironment.h"

#include "app/Utils/AppGroup.h"
#include "app/Utils/Helpers/IOSVersion.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/core/Uuid.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/storage/PlatformPaths.h"

#include <filesystem>

namespace quorva {

namespace {

constexpr const char* kIdentifierForVendorKey = "identifierForVendor";
constexpr const char* kUniversalLinkHost = "quorva.link.example";

// The desktop has no vendor identifier: one is made on first launch and kept.
std::optional<std::string> storedIdentifierForVendor(platform::KeyValueStore& defaults) {
    // A stored identifier is returned unchanged; making a new one at each launch would present the
    // same installation as a different device.
    if (auto stored = defaults.string(kIdentifierForVendorKey)) return stored;
    const std::string made = platform::makeUuidString();
    defaults.setString(kIdentifierForVendorKey, made);
    return made;
}

// A file of the app-group container, else of the data folder.
std::filesystem::path inContainer(const AppEnvironment::Sources& sources, const std::string& name) {
    // A missing function and a function that returns nothing both lead to dataRoot. With a
    // container at /a, the name Push.json gives /a/Push.json; the path is only composed here, no
    // folder is created.
    const auto container = sources.containerPath ? sources.containerPath() : std::nullopt;
    if (!container) return sources.dataRoot / name;
    return std::filesystem::path(*container) / name;
}

// Desktop notifications need no permission and no device registration.
class DesktopNotificationAuthorization final : public NotificationAuthorizationRequesterProtocol {
public:
    // The completion runs before this call returns, so callers must be ready for the answer at
    // once.
    void requestAuthorization(std::function<void(bool granted)> completion) override {
        if (completion) completion(true);
    }
    void registerForRemoteNotifications() override {}
};

}  // namespace

AppEnvironment::Sources AppEnvironment::processSources() {
    Sources sources;
    // The bundle, deployment, configurations and databases are held as raw pointers that the
    // environment does not own. Whoever fills in other sources must keep those objects alive as
    // long as the environment is used.
    sources.bundle = &platform::Bundle::main();
    sources.deployment = &DeploymentConfiguration::shared();
    sources.configurations = &Configurations::shared();
    sources.standardDefaults = platform::KeyValueStore::standard();
    // Without a group identifier sharedDefaults stays null, and code that uses it has to allow for
    // that.
    if (const auto& group = AppGroup::identifier()) sources.sharedDefaults = platform::KeyValueStore::suite(*group);
    sources.containerPath = [] { return AppGroup::containerPath(); };
    sources.databases = &SqliteDbManager::sharedInstance();
    return sources;
}

AppEnvironment AppEnvironment::make(
    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, const Sources& sources,
    std::function<std::shared_ptr<AppCoordinator>(AppCoordinator::Dependencies)> makeCoordinator) {
    AppEnvironment environment;
    environment.mainQueue = std::move(mainQueue);
    environment.installQueue = std::make_shared<platform::SerialQueue>("quorva.database.install");
    environment.workQueue = std::make_shared<platform::SerialQueue>("quorva.work");
    environment.transport = std::make_shared<platform::CurlHttpTransport>();
    environment.broadcaster = std::make_shared<platform::NotificationBroadcaster>();

    // Assigning through the base type replaces the source fields alone and leaves the queues,
    // transport and broadcaster set above untouched. It must precede everything below that reads a
    // source field.
    static_cast<Sources&>(environment) = sources;
    // The gaps are filled in the copy, as the caller's sources are const. This has to happen
    // before inContainer() is called, or a missing container would give a bare relative file name.
    if (environment.dataRoot.empty()) environment.dataRoot = platform::PlatformPaths().dataRoot();
    if (!environment.clock) environment.clock = std::make_shared<platform::SystemClock>();

    // The deployment and standardDefaults must be set by the caller: make() dereferences both and
    // has no default for them, unlike the data folder and the clock.
    const auto& deployment = *environment.deployment;
    environment.remoteConfig =
        std::make_shared<platform::RemoteConfig>(deployment.remoteConfigUrl, environment.transport, environment.mainQueue,
                                                 environment.clock, inContainer(environment, "RemoteConfig.json"));
    // Fetched ahead of the attribution client, whose Device takes this value when it is built.
    environment.identifierForVendor = storedIdentifierForVendor(*environment.standardDefaults);
    environment.webAnalyticsTracker = std::make_shared<platform::WebAnalyticsTracker>(platform::WebAnalyticsTracker::Collection{
        deployment.analyticsCollectUrl, environment.transport, environment.mainQueue});
    environment.attribution = std::make_shared<platform::AttributionClient>(
        deployment.attributionUrl, environment.transport, environment.mainQueue,
        platform::AttributionClient::Device{std::nullopt, environment.identifierForVendor}, kUniversalLinkHost);
    environment.push = std::make_shared<platform::PushClient>(inContainer(environment, "Push.json"), environment.mainQueue);
    environment.analytics = &platform::AnalyticsClient::shared();
    environment.consentManager = std::make_shared<platform::ConsentManager>(environment.standardDefaults, environment.clock);
    environment.notificationAuthorization = std::make_shared<DesktopNotificationAuthorization>();
    environment.systemVersion = sources.readSystemVersion ? sources.readSystemVersion() : IOSVersion::systemVersion();
    environment.isInBackground = [] { return false; };
    environment.makeCoordinator = std::move(makeCoordinator);
    return environment;
}

}  // namespace quorva
