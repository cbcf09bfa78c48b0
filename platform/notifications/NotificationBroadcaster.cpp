/*
 * Keeps one list of weakly held observers per protocol type, all under one mutex. A round of
 * notify() walks a copy of the list, so registrations may change meanwhile, but the copy shares
 * its entries with the original, which lets remove() reach a round already under way.
 */
#include "platform/notifications/NotificationBroadcaster.h"

#include <algorithm>

namespace platform {

namespace {

template <class Entries>
void dropDead(Entries& entries) {
    // The caller must hold m_mutex.
    std::erase_if(entries, [](const auto& entry) { return entry->observer.expired(); });
}

}  // namespace

void NotificationBroadcaster::add(std::type_index protocol, std::weak_ptr<void> observer,
                                  const void* identity) {
    std::lock_guard lock(m_mutex);
    auto& entries = m_observers[protocol];
    // Dropped first: a new object may live at the address of a dead one.
    dropDead(entries);
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [identity](const auto& entry) { return entry->identity == identity; });
    if (!known) entries.push_back(std::make_shared<Entry>(std::move(observer), identity));
}

void NotificationBroadcaster::remove(std::type_index protocol, const void* identity) {
    std::lock_guard lock(m_mutex);
    auto found = m_observers.find(protocol);
    if (found == m_observers.end()) return;
    std::erase_if(found->second, [identity](const auto& entry) {
        if (entry->identity != identity) return false;
        // Erasing alone would not stop a running round, whose snapshot still holds this entry;
        // notify() tests the flag before each call.
        entry->registered.store(false);
        return true;
    });
}

NotificationBroadcaster::Entries NotificationBroadcaster::snapshot(std::type_index protocol) const {
    std::lock_guard lock(m_mutex);
    auto found = m_observers.find(protocol);
    if (found == m_observers.end()) return {};
    // Pruning from a const method is why m_observers is mutable.
    dropDead(found->second);
    return found->second;
}

}  // namespace platform
