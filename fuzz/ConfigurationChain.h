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
// a scripted transport and a queue run by hand; the deployment's defaults are in place. Fetches
// are never throttled, so one chain serves any number of documents.
struct ConfigurationChain {
    ConfigurationChain();

    // Fetches the document answered with `body` over a configuration holding the defaults
    // alone, as on a first start, whatever earlier fetches activated; whether it was activated.
    bool fetch(const std::string& body);
    // Reads every value the app takes from the configuration.
    void readEverything() const;

    std::shared_ptr<platform::ManualQueue> queue;
    std::shared_ptr<ScriptedTransport> transport;
    std::shared_ptr<platform::RemoteConfig> client;
    std::shared_ptr<quorva::FirebaseRemoteConfigRepository> repository;
    std::shared_ptr<quorva::ConfigurationUseCase> configuration;

private:
    bool answer(const std::string& body);
};

// A client of its own reading what it kept in `storageFile` between runs.
std::shared_ptr<platform::RemoteConfig> storedRemoteConfig(const std::filesystem::path& storageFile);

}  // namespace fuzz
