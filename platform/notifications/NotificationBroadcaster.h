#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// Broadcasts to observers registered by the protocol they adopt. Observers are held
// weakly: one that has gone away is skipped and forgotten. Any thread may register,
// unregister or notify; observers are called on the notifying thread, in registration
// order, with no lock held, so they may register or unregister while being called.
class NotificationBroadcaster {
public:
    NotificationBroadcaster() = default;
    NotificationBroadcaster(const NotificationBroadcaster&) = delete;
    NotificationBroadcaster& operator=(const NotificationBroadcaster&) = delete;

    // Registering an observer twice for one protocol keeps one registration.
    template <class Protocol>
    void registerObserver(const std::shared_ptr<Protocol>& observer) {
        if (!observer) return;
        add(typeid(Protocol), std::weak_ptr<void>(std::shared_ptr<void>(observer, observer.get())),
            static_cast<const void*>(observer.get()));
    }

    // Safe to call from the observer's destructor, and for an observer never registered.
    template <class Protocol>
    void unregisterObserver(const Protocol* observer) {
        remove(typeid(Protocol), static_cast<const void*>(observer));
    }

    // Calls fn(observer) for each live observer of the protocol. An observer
    // unregistered during the round is not called after that; one registered during
    // the round waits for the next.
    template <class Protocol, class F>
    void notify(F&& fn) const {
        for (const auto& entry : snapshot(typeid(Protocol))) {
            if (!entry->registered.load()) continue;
            auto observer = entry->observer.lock();
            if (!observer) continue;
            fn(*static_cast<Protocol*>(observer.get()));
        }
    }

    // Live observers of the protocol.
    template <class Protocol>
    std::size_t observerCount() const {
        return snapshot(typeid(Protocol)).size();
    }

private:
    struct Entry {
        Entry(std::weak_ptr<void> o, const void* i) : observer(std::move(o)), identity(i) {}
        std::weak_ptr<void> observer;
        const void* identity;
        std::atomic<bool> registered{true};
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void add(std::type_index protocol, std::weak_ptr<void> observer, const void* identity);
    void remove(std::type_index protocol, const void* identity);
    Entries snapshot(std::type_index protocol) const;

    mutable std::mutex m_mutex;
    mutable std::unordered_map<std::type_index, Entries> m_observers;
};

}  // namespace platform
