/*
 * Keeps a process-wide map from names to builder functions behind a mutex. A Nib looks its name up
 * on each instantiate call, so a builder may be registered after the Nib was made.
 */
#include "platform/ui/Nib.h"

#include <mutex>

namespace platform::ui {
namespace {

struct Builders {
    std::mutex mutex;
    std::map<std::string, Nib::Builder> byName;
};

Builders& builders() {
    // Built on first use, so static initializers in other source files can already register.
    static Builders registry;
    return registry;
}

}  // namespace

void Nib::registerBuilder(const std::string& name, Builder builder) {
    Builders& registry = builders();
    std::lock_guard lock(registry.mutex);
    registry.byName[name] = std::move(builder);
}

void Nib::unregisterBuilder(const std::string& name) {
    Builders& registry = builders();
    std::lock_guard lock(registry.mutex);
    registry.byName.erase(name);
}

Nib::Nib(std::string name, const Bundle* bundle) : m_name(std::move(name)), m_bundle(bundle) {}

std::vector<QObject*> Nib::instantiate(QObject* owner, const NibOptions& options) const {
    // Copied out under the lock and run after it is released, so a builder can itself register or
    // instantiate nibs without deadlock.
    Builder builder;
    {
        Builders& registry = builders();
        std::lock_guard lock(registry.mutex);
        const auto found = registry.byName.find(m_name);
        if (found != registry.byName.end()) builder = found->second;
    }
    if (!builder) {
        qWarning("Nib: no interface builder named \"%s\"", m_name.c_str());
        return {};
    }
    return builder(owner, options);
}

}  // namespace platform::ui
