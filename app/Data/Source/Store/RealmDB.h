#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Result.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/WriteTransaction.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace quorva {

// The single entry point to the app's object store. It opens the store once it has a
// configuration, runs write transactions and decides what a store failure means: a full
// disk shows the storage-full alert once, an unreadable file is kept aside and a new store
// started, anything else leaves the caller without a store (empty reads, no writes).
class RealmDB {
public:
    RealmDB() = delete;

    struct Environment {
        // Builds the store configuration; asked again on every call until it gives one.
        std::function<std::optional<platform::ObjectStoreConfiguration>()> configuration;
        // Where observers are called (the main queue).
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        // Presents the blocking storage-full alert (texts below); both of its buttons end the app.
        std::function<void()> presentStorageFullAlert;
    };

    static constexpr std::string_view alertTitleKey = "ALERT_TITLE";
    static constexpr std::string_view storageFullMessage =
        "Votre téléphone n'a pas assez d'espace disponible pour utiliser l'application dans les meilleures "
        "conditions. Vous pouvez libérer de l'espace dans vos réglages du téléphone";
    static constexpr std::string_view settingsActionTitle = "Réglages";
    static constexpr std::string_view quitActionTitle = "Quitter l'application";
    // Suffix of the copy kept of a store file the app cannot open.
    static constexpr std::string_view unreadableSuffix = ".unreadable";

    // Installs what the store needs; the default builds RealmConfiguration::configuration().
    static void setEnvironment(Environment environment);

    // The open store, or nullptr when it cannot be opened (already logged and handled).
    static std::shared_ptr<platform::ObjectStore> realm();

    // Runs `writeClosure` in one transaction. A failure is logged, handled and returned; the
    // closure is not run when there is no store.
    static platform::Result<platform::Unit, platform::ObjectStoreError> write(
        const std::function<void(platform::WriteTransaction&)>& writeClosure);

    // Reacts to a store failure: the storage-full alert at most once per process.
    static void handle(const platform::ObjectStoreError& error);

    // Closes the store and forgets every state (tests).
    static void resetForTesting();
};

}  // namespace quorva
