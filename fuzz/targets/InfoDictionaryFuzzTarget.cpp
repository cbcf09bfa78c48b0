// The app bundle's information dictionary and the configuration read from it.
#include "FuzzDriver.h"
#include "Scratch.h"

#include "app/Feature/SplashScreen/Data/VersionRepository.h"
#include "app/Utils/Configuration/Configurations.h"
#include "app/Utils/Configuration/DeploymentConfiguration.h"
#include "app/Utils/Extensions/UrlHelpers.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// Nothing here is compared with an expected result. Each reader is simply run over the same
// dictionary, so an input fails only by crashing or by an exception that escapes.
void run(const std::string& input) {
    const auto folder = fuzz::Scratch::freshFolder("bundle");
    // The file has to be in place before the bundle is constructed over its folder.
    fuzz::Scratch::writeFile(folder / platform::Bundle::kInfoFileName, input);
    const platform::Bundle bundle(folder);

    const quorva::VersionRepository versions(bundle);
    versions.fullVersion();
    quorva::isAppURLScheme(platform::Url("quorvasport://home"), bundle);
    quorva::Configurations::value(bundle, "ProjectConfiguration.Backend.BaseUrl");
    // This callback answers every name with no value, so nothing from the machine's surroundings
    // enters through it and a run depends on the input alone.
    quorva::DeploymentConfiguration::load(bundle, [](const std::string&) -> std::optional<std::string> {
        return std::nullopt;
    });

    // The store's folder lies inside the one just emptied, so settings written for an earlier
    // input cannot reach this one.
    const auto defaults = std::make_shared<platform::KeyValueStore>(folder / "defaults", "standard");
    auto loaded = quorva::Configurations::load(bundle, defaults);
    // The setters run only on a configuration that loaded, and they come before the second load so
    // that it meets changed values.
    if (loaded.isSuccess()) {
        auto& configurations = *loaded.value();
        configurations.debug->skipSplashScreen();
        configurations.setEnvironmentCurrent("Fuzz");
        configurations.setTagCommander("2", 13.0f);
        // What was stored reads back through a second load.
        quorva::Configurations::load(bundle, defaults);
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("infodictionary", fuzz::InputKind::json, 8192, run)
