#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Data/Source/Store/RealmConfiguration.h"
#include "app/Data/Source/Store/RealmDB.h"
#include "app/DependencyInjection/AppEnvironment.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "tests/Support/ConfigurationChain.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace quorva::test {

// What one launch of the app finds in a data folder (preferences, app-group container,
// databases), talking to the given backend; a second launch over the same folder finds what the
// first left there. Also gives the object store that folder, on the given main queue, and
// clears the service locator, so each launch registers anew.
struct LaunchSources {
    LaunchSources(const std::filesystem::path& data, const std::string& backendUrl,
                  std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
        : dataRoot(data),
          container(data / "AppGroup"),
          deployment(ConfigurationChain::makeDeployment(backendUrl)),
          standardDefaults(std::make_shared<platform::KeyValueStore>(data / "Preferences", "standard")),
          sharedDefaults(std::make_shared<platform::KeyValueStore>(data / "Preferences", "group")),
          databases([this]() -> std::optional<std::string> { return container.string(); }) {
        std::filesystem::create_directories(container);
        auto loaded = Configurations::load(platform::Bundle::main(), standardDefaults);
        // Without GTest, so that a benchmark launches the app the same way.
        if (!loaded.isSuccess()) throw std::runtime_error("the bundle's configurations do not load");
        configurations = std::move(loaded).value();
        ServiceLocator::resetForTesting();
        RealmDB::resetForTesting();
        RealmDB::setEnvironment(
            {[this] { return RealmConfiguration::configuration(container.string()); }, std::move(mainQueue), nullptr});
    }
    ~LaunchSources() {
        ServiceLocator::resetForTesting();
        RealmDB::resetForTesting();
    }

    AppEnvironment::Sources sources() {
        AppEnvironment::Sources sources;
        sources.bundle = &platform::Bundle::main();
        sources.deployment = &deployment;
        sources.configurations = configurations.get();
        sources.standardDefaults = standardDefaults;
        sources.sharedDefaults = sharedDefaults;
        // By value: a launch's debounced work may still run after the launch and this fixture are gone.
        sources.containerPath = [path = container.string()]() -> std::optional<std::string> { return path; };
        sources.databases = &databases;
        sources.dataRoot = dataRoot;
        sources.readSystemVersion = [version = systemVersion] { return version; };
        return sources;
    }

    // The events the installed offer database answers, in order; a failed read throws.
    std::string offerEvents() {
        std::string events;
        const auto result = SqliteDbManager::query(databases.offerDatabase(), SqliteDbManager::kOfferName,
                                                   "SELECT event_id, match FROM offer_1n2 ORDER BY event_id", {},
                                                   [&](const SqliteRow& row) {
                                                       events += std::to_string(row.integer("event_id")) + " " +
                                                                 row.text("match") + "\n";
                                                   });
        if (!result.isSuccess()) throw std::runtime_error("the installed offer database does not answer");
        return events;
    }

    std::filesystem::path dataRoot;
    std::filesystem::path container;
    // A system the operator supports, whatever the machine runs, unless a test says otherwise.
    std::string systemVersion = "13";
    DeploymentConfiguration deployment;
    std::shared_ptr<platform::KeyValueStore> standardDefaults;
    std::shared_ptr<platform::KeyValueStore> sharedDefaults;
    std::unique_ptr<Configurations> configurations;
    SqliteDbManager databases;
};

}  // namespace quorva::test
