/*
 * Builds the configuration objects a test needs and wires them together in memory, with small
 * fakes at the edges. Values flow from the client through the data source and repository to the
 * use case, which also reads the info fake and writes to the widgets fake. HTTP goes through a
 * real curl transport, while time stands still until a test advances the clock. Completions arrive
 * on the shared queue, so a test has to pump it before it can see a result.
 */
#pragma once

#include "Support/PumpedQueue.h"
#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Data/Source/Api/NetworkManager.h"
#include "app/Utils/Configuration/ConfigurationUseCase.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigDataSource.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigRepository.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/storage/Bundle.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quorva::test {

// Lets a test fail a slow answer quickly: runs after the time-out plug-in.
class ShortTimeoutPlugin final : public MoyaPluginProtocol {
public:
    void prepare(platform::HttpRequest& request, const ZNTApiTarget&) const override {
        request.timeout = std::chrono::milliseconds(400);
    }
};

// Counts writes as well as keeping the address, so a test can tell a refused address from one that
// was handed on.
class FakeWidgetConfigRepository final : public ZNTWidgetCommon::WidgetConfigRepositoryProtocol {
public:
    std::string topEventsUrlString() const override { return m_url; }
    void setTopEventsUrlString(const std::string& url) override {
        m_url = url;
        ++writes;
    }
    int writes = 0;

private:
    std::string m_url = "default";
};

// Answers nullopt until a test assigns the public record, which stands for an offer database that
// has no info yet.
class FakeInfoRepository final : public InfoRepositoryProtocol {
public:
    std::optional<InfoDataModel> infoData() override { return record; }
    void clearInfoData() override { record.reset(); }
    std::optional<InfoDataModel> record;
};

// Despite the name, passing false builds a manager whose probe answers false. The stack below uses
// the default, true.
class AlwaysReachable final : public NetworkManagerProtocol {
public:
    explicit AlwaysReachable(bool reachable = true)
        : m_manager(reachable ? std::make_unique<platform::NetworkReachabilityManager>("127.0.0.1", nullptr)
                              : std::make_unique<platform::NetworkReachabilityManager>("quorva.example",
                                                                                        [] { return false; })) {}
    const platform::NetworkReachabilityManager* manager() const override { return m_manager.get(); }

private:
    std::unique_ptr<platform::NetworkReachabilityManager> m_manager;
};

// The remote-configuration chain and a provider, on a real transport to the given backend,
// completing on a queue the test pumps.
struct ConfigurationTestStack {
    // Members are initialised in declaration order, so each one may use those declared above it:
    // the client needs deployment, transport, queue and clock, and the repository needs the data
    // source and client. Giving a second stack the same storageFile lets it start from what the
    // first one activated. A null sharedClock means the stack makes its own clock.
    explicit ConfigurationTestStack(const std::string& backendUrl,
                                    std::optional<std::filesystem::path> storageFile = std::nullopt,
                                    std::shared_ptr<platform::ManualClock> sharedClock = nullptr)
        : queue(std::make_shared<testsupport::PumpedQueue>()),
          clock(sharedClock ? sharedClock : std::make_shared<platform::ManualClock>()),
          transport(std::make_shared<platform::CurlHttpTransport>()),
          deployment(makeDeployment(backendUrl)),
          client(std::make_shared<platform::RemoteConfig>(deployment.remoteConfigUrl, transport, queue, clock,
                                                          storageFile)),
          dataSource(std::make_shared<FirebaseRemoteConfigDataSource>(client, std::make_shared<AlwaysReachable>())),
          repository(std::make_shared<FirebaseRemoteConfigRepository>(dataSource, client, RemoteConfigDefaults(deployment))),
          info(std::make_shared<FakeInfoRepository>()),
          widgets(std::make_shared<FakeWidgetConfigRepository>()),
          configuration(std::make_shared<ConfigurationUseCase>(repository, info, widgets)) {
        // Registers the in-app defaults before a test can read a value through the use case.
        repository->setDefaults();
    }

    // The lookup answers for the backend address alone and returns nullopt for other names, so the
    // deployment does not pick up settings from the machine running the tests. The lambda holds
    // its own copy of the address.
    static DeploymentConfiguration makeDeployment(const std::string& backendUrl) {
        platform::Bundle emptyBundle(std::filesystem::temp_directory_path() / "quorva-no-bundle");
        return DeploymentConfiguration::load(emptyBundle, [backendUrl](const std::string& name) -> std::optional<std::string> {
            if (name == DeploymentConfiguration::kBackendUrlVariable) return backendUrl;
            return std::nullopt;
        });
    }

    // Replaces in-app defaults, standing in for values the service sent.
    void setValue(const std::string& key, platform::JsonValue value) {
        // Starts from the full set of defaults and lays the accumulated overrides on top, because
        // the client receives a whole set each time. After setting key A and then key B, both
        // overrides hold; setting A again replaces its earlier value. A value fetched and
        // activated from the service still wins over these.
        platform::JsonValue defaults = repository->defaults().values();
        defaults.update(m_overrides);
        m_overrides[key] = value;
        defaults.update(m_overrides);
        client->setDefaults(defaults);
    }

    // The provider shares the stack's transport, queue and clock, so its answers also need the
    // queue pumped. The short time-out plug-in goes last because it overwrites the time-out set by
    // those before it.
    std::shared_ptr<MoyaProvider> provider(bool shortTimeout = false) const {
        MoyaPlugins plugins = MoyaPluginUtility::defaultPlugins();
        if (shortTimeout) plugins.push_back(std::make_shared<ShortTimeoutPlugin>());
        return std::make_shared<MoyaProvider>(transport, queue, clock, std::move(plugins));
    }

    // Keep this declaration order in step with what the constructor's initialisers read.
    std::shared_ptr<testsupport::PumpedQueue> queue;
    std::shared_ptr<platform::ManualClock> clock;
    std::shared_ptr<platform::CurlHttpTransport> transport;
    DeploymentConfiguration deployment;
    std::shared_ptr<platform::RemoteConfig> client;
    std::shared_ptr<FirebaseRemoteConfigDataSource> dataSource;
    std::shared_ptr<FirebaseRemoteConfigRepository> repository;
    std::shared_ptr<FakeInfoRepository> info;
    std::shared_ptr<FakeWidgetConfigRepository> widgets;
    std::shared_ptr<ConfigurationUseCase> configuration;

private:
    platform::JsonValue m_overrides = platform::JsonValue::object();
};

}  // namespace quorva::test
