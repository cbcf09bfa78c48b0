// The remote configuration document, as fetched and as kept on disk, read by the whole app.
#include "ConfigurationChain.h"
#include "FuzzDriver.h"
#include "Scratch.h"

#include <nlohmann/json.hpp>

namespace {

void readKeys(const platform::RemoteConfig& client) {
    for (const auto& key : client.allKeys(platform::RemoteConfigSource::remote)) {
        const auto value = client.configValue(key);
        value.numberValue();
        value.boolValue();
        value.jsonValue();
    }
}

void run(const std::string& input) {
    // Built once: every fetch starts again from the defaults alone.
    static fuzz::ConfigurationChain fetched;
    static bool defaultsRead = false;
    // A refused document leaves the defaults alone, which read the same after every input.
    if (fetched.fetch(input) || !defaultsRead) {
        fetched.readEverything();
        readKeys(*fetched.client);
        defaultsRead = true;
    }
    // The same bytes as the file the client keeps between runs.
    static const auto storage = fuzz::Scratch::freshFolder("remoteconfig") / "remote-config.json";
    fuzz::Scratch::writeFile(storage, input);
    readKeys(*fuzz::storedRemoteConfig(storage));
}

}  // namespace

QUORVA_FUZZ_TARGET("remoteconfig", fuzz::InputKind::json, 8192, run)
