/*
 * Wires the remote-configuration objects together for a test, from the deployment up to the use
 * case, with fakes for the network manager, the info and the widget configuration. The caller
 * supplies the transport and the queue, so the same chain can run on a real or a scripted
 * connection. Tests change configuration through setValue, which puts their values over the
 * repository's defaults in the client.
 */
#pragma once

#include "app/Utils/Configuration/ConfigurationUseCase.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigDataSource.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigRepository.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/storage/Bundle.h"
#include "tests/Support/Fakes/FakeInfoRepository.h"
#include "tests/Support/Fakes/FakeNetworkManager.h"
#include "tests/Support/Fakes/FakeWidgetConfigRepository.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace quorva::test {

// The app's remote-configuration chain (client, data source, repository, use case) on the
// given transport and completion queue, with the deployment aimed at `backendUrl`.
struct ConfigurationChain {
    // Members are initialised in the order they are declared, not in the order of this list, and
    // later ones use earlier ones: the client needs the deployment and the clock, the repository
    // the data source and the client. Keep both orders alike. A shared clock lets two chains go by
    // the same time; without one the chain makes its own.
    ConfigurationChain(const std::string& backendUrl, std::shared_ptr<platform::HttpTransportProtocol> transport,
                       std::shared_ptr<platform::DispatchQueueProtocol> queue,
                       std::optional<std::filesystem::path> storageFile = std::nullopt,
                       std::shared_ptr<platform::ManualClock> sharedClock = nullptr)
        : clock(sharedClock ? sharedClock : std::make_shared<platform::ManualClock>()),
          deployment(makeDeployment(backendUrl)),
          client(std::make_shared<platform::RemoteConfig>(deployment.remoteConfigUrl, std::move(transport),
                                                          std::move(queue), clock, std::move(storageFile))),
          dataSource(std::make_shared<FirebaseRemoteConfigDataSource>(client, std::make_shared<FakeNetworkManager>())),
          repository(std::make_shared<FirebaseRemoteConfigRepository>(dataSource, client, RemoteConfigDefaults(deployment))),
          info(std::make_shared<FakeInfoRepository>()),
          widgets(std::make_shared<FakeWidgetConfigRepository>()),
          configuration(std::make_shared<ConfigurationUseCase>(repository, info, widgets)) {
        repository->setDefaults();
    }

    static DeploymentConfiguration makeDeployment(const std::string& backendUrl) {
        platform::Bundle emptyBundle(std::filesystem::temp_directory_path() / "quorva-no-bundle");
        // The lookup knows one name, the backend URL variable, and answers nothing for all others,
        // instead of reading the process environment.
        return DeploymentConfiguration::load(emptyBundle, [backendUrl](const std::string& name) -> std::optional<std::string> {
            if (name == DeploymentConfiguration::kBackendUrlVariable) return backendUrl;
            return std::nullopt;
        });
    }

    // Replaces in-app defaults, standing in for values the service sent.
    void setValue(const std::string& key, platform::JsonValue value) {
        platform::JsonValue defaults = repository->defaults().values();
        // Overrides add up: after setting "a" and then "b", the client is given the repository's
        // defaults with both replaced. No call removes a key, so going back means setting the old
        // value again.
        m_overrides[key] = value;
        defaults.update(m_overrides);
        client->setDefaults(defaults);
    }

    std::shared_ptr<platform::ManualClock> clock;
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
