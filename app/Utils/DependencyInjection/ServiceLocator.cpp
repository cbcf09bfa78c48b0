/*
 * Keeps factories and shared instances in two maps under the same key, both guarded by one
 * recursive mutex. Registering fills the factory map; lookup runs the factory, or hands back the
 * instance an earlier lookup stored. The factory runs with the mutex held, so its nested lookups
 * on the same thread pass while other threads wait. The functions for tests read or clear the same
 * maps.
 */
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace quorva {

// Built on first use, so a registration made during static initialisation already finds a
// constructed container.
ServiceLocator& ServiceLocator::instance() {
    static ServiceLocator shared;
    return shared;
}

void ServiceLocator::wiringError(const std::string& key) {
    std::fprintf(stderr, "ServiceLocator: no usable registration for %s\n", key.c_str());
    std::abort();
}

// The lookup observer stays set; only registrations and shared instances go.
void ServiceLocator::resetForTesting() {
    auto& self = instance();
    std::lock_guard lock(self.m_mutex);
    self.m_instancesSingleton.clear();
    self.m_instancesCreator.clear();
}

void ServiceLocator::store(const std::string& key, bool isSingleton, std::function<Erased()> closure) {
    std::lock_guard lock(m_mutex);
    // The old shared instance goes along with its factory, otherwise the next lookup would still
    // return it. Callers that hold a pointer to it keep it alive.
    m_instancesSingleton.erase(key);
    m_instancesCreator.erase(key);
    m_instancesCreator.emplace(key, Registration{isSingleton, std::move(closure)});
}

std::vector<std::string> ServiceLocator::registeredKeysForTesting() {
    auto& self = instance();
    std::lock_guard lock(self.m_mutex);
    std::vector<std::string> keys;
    for (const auto& [key, registration] : self.m_instancesCreator) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Really runs the factory, and for a singleton leaves the built instance behind as the shared one.
bool ServiceLocator::buildsForTesting(const std::string& key) { return instance().lookup(key).object != nullptr; }

bool ServiceLocator::isSingletonForTesting(const std::string& key) {
    auto& self = instance();
    std::lock_guard lock(self.m_mutex);
    const auto found = self.m_instancesCreator.find(key);
    return found != self.m_instancesCreator.end() && found->second.isSingleton;
}

void ServiceLocator::forgetSharedInstanceForTesting(const std::string& key) {
    auto& self = instance();
    std::lock_guard lock(self.m_mutex);
    self.m_instancesSingleton.erase(key);
}

void ServiceLocator::observeLookupsForTesting(LookupObserver observer) {
    auto& self = instance();
    std::lock_guard lock(self.m_mutex);
    self.m_lookupObserver = std::move(observer);
}

namespace {

// Factories running on this thread: a factory's own lookups are one deeper than its key's.
thread_local int t_factoryDepth = 0;

struct FactoryRunning {
    FactoryRunning() { ++t_factoryDepth; }
    ~FactoryRunning() { --t_factoryDepth; }
    FactoryRunning(const FactoryRunning&) = delete;
    FactoryRunning& operator=(const FactoryRunning&) = delete;
};

}  // namespace

ServiceLocator::Erased ServiceLocator::lookup(const std::string& key) {
    std::lock_guard lock(m_mutex);
    // Told before the key's own factory is counted, so a direct resolution reports depth 0 and the
    // lookups made by its factory report 1.
    if (m_lookupObserver) m_lookupObserver(key, t_factoryDepth);
    const auto found = m_instancesCreator.find(key);
    if (found == m_instancesCreator.end()) return {};
    // Copied: the factory may register again under its own key while it runs.
    const Registration registration = found->second;
    // Counts down again on every way out, including an exception thrown by the factory.
    const FactoryRunning running;
    if (!registration.isSingleton) return registration.closure();
    if (const auto shared = m_instancesSingleton.find(key); shared != m_instancesSingleton.end()) {
        return shared->second;
    }
    Erased built = registration.closure();
    // A factory that re-registered its own key has dropped this registration: do not store.
    const auto current = m_instancesCreator.find(key);
    // Searched afresh because a registration made by the factory can erase the entry or rehash the
    // map, which invalidates the earlier iterator.
    if (current != m_instancesCreator.end() && current->second.isSingleton) {
        m_instancesSingleton.insert_or_assign(key, built);
    }
    return built;
}

// Does not run the factory, so a registration counts even before its first resolution.
bool ServiceLocator::hasRegistration(const std::string& key) {
    std::lock_guard lock(m_mutex);
    return m_instancesCreator.contains(key);
}

bool ServiceLocator::hasInstance(const std::string& key) {
    std::lock_guard lock(m_mutex);
    return m_instancesSingleton.contains(key);
}

}  // namespace quorva
