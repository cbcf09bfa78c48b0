/*
 * Opens the app's object store on first need, shares it with later callers and reacts to failures.
 * One process-wide State holds the environment, the configuration, the open store and the alert
 * flag, all guarded by its mutex. write() obtains the store through realm(), and both pass their
 * failures to handle(). A successful open is kept, while a failed one is not, so the next call
 * tries again. setEnvironment() should run before the first realm() call, because a configuration
 * already built is reused.
 */
#include "app/Data/Source/Store/RealmDB.h"

#include "app/Data/Source/Store/RealmConfiguration.h"
#include "app/Utils/Logging/DLog.h"

#include <filesystem>
#include <mutex>

namespace quorva {

namespace {

struct State {
    // Recursive because realm() calls handle() while holding it, and handle() locks it again on
    // the same thread.
    std::recursive_mutex mutex;
    RealmDB::Environment environment;
    std::optional<platform::ObjectStoreConfiguration> configuration;
    std::shared_ptr<platform::ObjectStore> store;
    bool storageFullAlertShown = false;
};

State& state() {
    // The instance is created once and never destroyed, so it stays usable while other statics are
    // torn down at exit.
    static State* instance = [] {
        auto* created = new State();
        created->environment.configuration = [] { return RealmConfiguration::configuration(); };
        return created;
    }();
    return *instance;
}

bool isUnreadable(const platform::ObjectStoreError& error) {
    return error.code == platform::ObjectStoreErrorCode::schemaMismatch ||
           error.code == platform::ObjectStoreErrorCode::corruptFile;
}

// Moves the file and its journal beside it under a free name, so nothing is lost and the
// next open starts a new store.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path copy = file.string() + std::string(RealmDB::unreadableSuffix);
    // Looks for a free name: "db.realm.unreadable" first, then "db.realm.unreadable.1", ".2" and
    // so on, so earlier copies are not overwritten.
    for (int n = 1; fs::exists(copy, error); ++n) {
        copy = file.string() + std::string(RealmDB::unreadableSuffix) + "." + std::to_string(n);
    }
    fs::rename(file, copy, error);
    // Without the main file moved, the journals stay where they are and the caller does not retry.
    if (error) return std::nullopt;
    for (const char* journal : {"-wal", "-shm"}) {
        // The journal suffix goes after the whole name, so "db.realm-wal" becomes
        // "db.realm.unreadable-wal" and still pairs with its copy.
        const fs::path from = file.string() + journal;
        if (fs::exists(from, error)) fs::rename(from, copy.string() + journal, error);
    }
    return copy;
}

}  // namespace

void RealmDB::setEnvironment(Environment environment) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // realm() calls this function without testing it, and calling an empty std::function throws.
    if (!environment.configuration) environment.configuration = [] { return RealmConfiguration::configuration(); };
    s.environment = std::move(environment);
}

std::shared_ptr<platform::ObjectStore> RealmDB::realm() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.store) return s.store;
    if (!s.configuration) {
        s.configuration = s.environment.configuration();
        // Not remembered as a failure: the next call asks the environment again.
        if (!s.configuration) return nullptr;
        // Set once, when the configuration is built; a queue installed afterwards does not reach
        // it.
        s.configuration->notificationQueue = s.environment.mainQueue;
    }
    auto opened = platform::ObjectStore::open(*s.configuration);
    if (opened.isFailure() && isUnreadable(opened.error())) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalRealmCreation,
                           "Could not access database: " + opened.error().localizedDescription());
        const auto copy = keepAside(s.configuration->fileURL);
        if (copy) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::technicalRealmCreation,
                               "Unreadable database kept as " + copy->filename().string() + ", starting a new one");
            // A single retry, now that the path is free. If it fails too, the new error is the one
            // logged and handled below.
            opened = platform::ObjectStore::open(*s.configuration);
        }
    }
    if (opened.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalRealmCreation,
                           "Could not access database: " + opened.error().localizedDescription());
        handle(opened.error());
        return nullptr;
    }
    s.store = opened.value();
    return s.store;
}

platform::Result<platform::Unit, platform::ObjectStoreError> RealmDB::write(
    const std::function<void(platform::WriteTransaction&)>& writeClosure) {
    auto store = realm();
    if (!store) {
        return platform::err(platform::ObjectStoreError{platform::ObjectStoreErrorCode::cannotOpen, 0, "no store"});
    }
    // realm() has released the mutex by now, so a long transaction does not block other threads
    // asking for the store.
    auto result = store->write(writeClosure);
    if (result.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalRealmWrite,
                           "Could not write to database: " + result.error().localizedDescription());
        handle(result.error());
    }
    return result;
}

void RealmDB::handle(const platform::ObjectStoreError& error) {
    State& s = state();
    std::function<void()> present;
    {
        std::lock_guard lock(s.mutex);
        if (s.storageFullAlertShown || !error.isStorageFull()) return;
        // Set under the lock before presenting, so two threads that hit a full disk together raise
        // one alert.
        s.storageFullAlertShown = true;
        present = s.environment.presentStorageFullAlert;
    }
    if (present) present();
}

void RealmDB::resetForTesting() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Drops only the reference held here; a caller that still has the shared pointer keeps the
    // store alive.
    s.store.reset();
    s.configuration.reset();
    s.storageFullAlertShown = false;
    s.environment = Environment{};
    s.environment.configuration = [] { return RealmConfiguration::configuration(); };
}

}  // namespace quorva
