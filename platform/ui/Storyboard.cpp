/*
 * Keeps one process-wide table of factories, keyed by storyboard name and controller identifier,
 * and makes controllers from it on demand. Registration, removal and lookup share one mutex. A
 * Storyboard object holds just its name and bundle, so it also finds factories registered after it
 * was built.
 */
#include "platform/ui/Storyboard.h"

#include "platform/ui/ViewController.h"

#include <map>
#include <mutex>
#include <utility>

namespace platform::ui {
namespace {

struct Factories {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Storyboard::Factory> byName;
};

Factories& factories() {
    // Built on first use, so registrations made during static initialization find it ready.
    static Factories registry;
    return registry;
}

}  // namespace

void Storyboard::registerViewController(const std::string& storyboard, const std::string& identifier, Factory factory) {
    Factories& registry = factories();
    std::lock_guard lock(registry.mutex);
    registry.byName[{storyboard, identifier}] = std::move(factory);
}

void Storyboard::unregisterViewController(const std::string& storyboard, const std::string& identifier) {
    Factories& registry = factories();
    std::lock_guard lock(registry.mutex);
    registry.byName.erase({storyboard, identifier});
}

Storyboard::Storyboard(std::string name, const Bundle* bundle) : m_name(std::move(name)), m_bundle(bundle) {}

std::shared_ptr<ViewController> Storyboard::instantiateViewController(const std::string& identifier) const {
    // Copied under the lock and run after its release: a factory that registers or instantiates
    // would otherwise deadlock on the mutex.
    Factory factory;
    {
        Factories& registry = factories();
        std::lock_guard lock(registry.mutex);
        const auto found = registry.byName.find({m_name, identifier});
        if (found != registry.byName.end()) factory = found->second;
    }
    return factory ? factory() : nullptr;
}

}  // namespace platform::ui
