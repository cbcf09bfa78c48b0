#pragma once

#include "app/Utils/DependencyInjection/TypeName.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace quorva {

// Process-wide registry of services, keyed by the requested type's name without its
// namespace. Registration is lazy: a factory runs at resolution time and may resolve
// other services. A recursive lock lets factories resolve while any thread may resolve.
class ServiceLocator {
public:
    template <class T>
    using Factory = std::function<std::shared_ptr<T>()>;

    // A new instance at every resolution.
    template <class T>
    static void registerTransient(Factory<T> factory) {
        instance().store(typeName<T>(), false, erase<T>(std::move(factory)));
    }

    // One instance, built by the first resolution.
    template <class T>
    static void registerSingleton(Factory<T> factory) {
        instance().store(typeName<T>(), true, erase<T>(std::move(factory)));
    }

    // Empty when T has no registration, or its factory built something that is not a T.
    template <class T>
    static std::shared_ptr<T> resolve() {
        Erased erased = instance().lookup(typeName<T>());
        if (!erased.object || erased.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(erased.object);
    }

    // For callers to whom an empty result is a wiring error: stops the process.
    template <class T>
    static std::shared_ptr<T> require() {
        auto resolved = resolve<T>();
        if (!resolved) wiringError(typeName<T>());
        return resolved;
    }

    template <class T>
    static bool isRegistered() { return instance().hasRegistration(typeName<T>()); }
    template <class T>
    static bool hasSharedInstance() { return instance().hasInstance(typeName<T>()); }

    // Tests start from an empty container.
    static void resetForTesting();
    // Every registered key, sorted; and whether the key's factory builds something. For the
    // check that every registration of the running app can be built.
    static std::vector<std::string> registeredKeysForTesting();
    static bool buildsForTesting(const std::string& key);
    // Whether the key's registration shares one instance.
    static bool isSingletonForTesting(const std::string& key);
    // Drops the key's shared instance: the next resolution builds it again.
    static void forgetSharedInstanceForTesting(const std::string& key);
    // Sees every key looked up while the observer is set, with how many factories were running
    // when it was (0 for the caller's own resolution, 1 for the keys its factory resolves).
    using LookupObserver = std::function<void(const std::string& key, int depth)>;
    static void observeLookupsForTesting(LookupObserver observer);

private:
    struct Erased {
        std::shared_ptr<void> object;
        std::type_index type = std::type_index(typeid(void));
    };
    struct Registration {
        bool isSingleton = false;
        std::function<Erased()> closure;
    };

    template <class T>
    static std::function<Erased()> erase(Factory<T> factory) {
        return [factory = std::move(factory)]() -> Erased {
            return Erased{std::static_pointer_cast<void>(factory()), std::type_index(typeid(T))};
        };
    }

    static ServiceLocator& instance();
    [[noreturn]] static void wiringError(const std::string& key);

    void store(const std::string& key, bool isSingleton, std::function<Erased()> closure);
    Erased lookup(const std::string& key);
    bool hasRegistration(const std::string& key);
    bool hasInstance(const std::string& key);

    std::recursive_mutex m_mutex;
    std::unordered_map<std::string, Erased> m_instancesSingleton;
    std::unordered_map<std::string, Registration> m_instancesCreator;
    LookupObserver m_lookupObserver;
};

// The wiring's shorthand for ServiceLocator::require.
template <class T>
std::shared_ptr<T> require() {
    return ServiceLocator::require<T>();
}

}  // namespace quorva
