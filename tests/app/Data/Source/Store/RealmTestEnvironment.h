#pragma once

#include "app/Data/Source/Store/RealmConfiguration.h"
#include "app/Data/Source/Store/RealmDB.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/TemporaryDirectory.h"

#include <functional>
#include <memory>

namespace quorva::test {

// Points RealmDB at a store file in a fresh temporary container, with the tests' main queue;
// `adjust` may change the configuration (page limit, read-only).
class RealmTestEnvironment {
public:
    using Adjust = std::function<void(platform::ObjectStoreConfiguration&)>;

    explicit RealmTestEnvironment(Adjust adjust = {}) : m_adjust(std::move(adjust)) { install(); }
    ~RealmTestEnvironment() { RealmDB::resetForTesting(); }

    void install() {
        RealmDB::resetForTesting();
        RealmDB::setEnvironment(RealmDB::Environment{
            [this]() -> std::optional<platform::ObjectStoreConfiguration> {
                ++configurationRequests;
                if (!containerAvailable) return std::nullopt;
                auto configuration = RealmConfiguration::configuration(directory.path().string());
                if (configuration && m_adjust) m_adjust(*configuration);
                return configuration;
            },
            queue, [this] { ++storageFullAlerts; }});
    }
    // Forgets the open store, as a new process would.
    void reopen() { install(); }

    std::filesystem::path storeFile() const { return directory / std::string(RealmConfiguration::fileName); }

    TemporaryDirectory directory;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    bool containerAvailable = true;
    int configurationRequests = 0;
    int storageFullAlerts = 0;

private:
    Adjust m_adjust;
};

}  // namespace quorva::test
