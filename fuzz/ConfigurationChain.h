#pragma once

#include "ScriptedTransport.h"

#include "app/Utils/Configuration/ConfigurationUseCase.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigRepository.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace fuzz {

// The app's remote-configuration chain, from the client to the configuration use case, on
// a scripted transport and a queue run by hand; the deployment's defaults are in place.
struct ConfigurationChain {
    explicit ConfigurationChain(std::optional<std::filesystem::path> storageFile = std::nullopt);

    // Fetches and activates the document answered with `body`.
    void fetch(const std::string& body);
    // Reads every value the app takes from the configuration.
    void readEverything() const;

    std::shared_ptr<platform::ManualQueue> queue;
    std::shared_ptr<ScriptedTransport> transport;
    std::shared_ptr<platform::RemoteConfig> client;
    std::shared_ptr<quorva::FirebaseRemoteConfigRepository> repository;
    std::shared_ptr<quorva::ConfigurationUseCase> configuration;
};

}  // namespace fuzz
