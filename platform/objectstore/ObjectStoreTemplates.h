/*
 * Typed layer over the engine calls: each operation takes the store mutex, runs inside a snapshot
 * and turns an engine failure into an error result. Observers reread their query on refresh,
 * compare it with their last good results and hand on the difference. The records of a refresh are
 * also shared, so a matching read outside a write can copy them instead of querying again.
 */
#pragma once

// Template members of ObjectStore; included at the end of ObjectStore.h.

#include "platform/objectstore/SqliteConnection.h"

#include <map>
#include <utility>

namespace platform {

template <class T>
Result<T, ObjectStoreError> ObjectStore::guarded(const std::function<T()>& body) {
    try {
        // Built inside the try, so a failure to begin the snapshot is returned as an error too.
        // Exceptions of other types pass through to the caller.
        const ReadSnapshot snapshot(*this);
        return ok(body());
    } catch (const ObjectStoreFailure& failure) {
        return err(failure.error);
    }
}

template <class T>
std::vector<T> ObjectStore::readAll(const Query& query) {
    std::vector<T> records;
    // Growing the vector can move its records, so a pointer from the first callback holds only
    // until the next append; the second finds a record again by index.
    readObjects(
        T::objectClass(), query, [&records]() -> void* { return &records.emplace_back(); },
        [&records](std::size_t i) -> void* { return &records[i]; });
    return records;
}

template <class T>
Result<std::vector<T>, ObjectStoreError> ObjectStore::objects(const Query& query) {
    std::lock_guard lock(m_mutex);
    return guarded<std::vector<T>>([&] {
        // Skips building the key when no shared records could be used.
        if (!m_sharedRead.records || m_inWrite) return readAll<T>(query);
        const auto shared = sharedRead(sharedReadKey(typeid(T), T::objectClass(), query));
        // The key includes the record type, which is what makes this cast valid. The caller gets
        // its own copy.
        if (shared) return *static_cast<const std::vector<T>*>(shared.get());
        return readAll<T>(query);
    });
}

template <class T>
Result<std::optional<T>, ObjectStoreError> ObjectStore::object(const StoreValue& key) {
    std::lock_guard lock(m_mutex);
    return guarded<std::optional<T>>([&]() -> std::optional<T> {
        T record{};
        if (!readObject(T::objectClass(), key, &record)) return std::nullopt;
        return record;
    });
}

template <class T>
Result<std::size_t, ObjectStoreError> ObjectStore::count(const Query& query) {
    std::lock_guard lock(m_mutex);
    return guarded<std::size_t>([&] { return countObjects(T::objectClass(), query); });
}

template <class T>
std::unique_ptr<NotificationToken> ObjectStore::observe(Query query,
                                                        std::function<void(const CollectionChange<T>&)> handler) {
    // The last delivered change doubles as the previous results, so nothing is copied.
    struct State {
        std::shared_ptr<const CollectionChange<T>> previous;
        std::vector<StoreValue> previousKeys;
    };
    auto state = std::make_shared<State>();
    auto alive = std::make_shared<std::atomic<bool>>(true);
    auto refresh = [this, query = std::move(query), state, alive, handler = std::move(handler)]() {
        auto change = std::make_shared<CollectionChange<T>>();
        std::lock_guard lock(m_mutex);
        // The results are shared with the reads of the same query until the next commit.
        auto result = guarded<Unit>([&] {
            SharedRead key = sharedReadKey(typeid(T), T::objectClass(), query);
            const auto shared = sharedRead(key);
            // Not a conditional expression: that would copy the records read too.
            if (shared) change->results = *static_cast<const std::vector<T>*>(shared.get());
            else change->results = readAll<T>(query);
            // This pointer addresses the results but owns the whole change, so the records stay
            // alive while either holder needs them. They must not be altered after this point.
            share(std::move(key), std::shared_ptr<const void>(change, &change->results));
            return Unit{};
        });
        // A failed read leaves the state untouched, so the next good read is compared with the
        // last good one.
        if (result.isFailure()) {
            change->kind = CollectionChange<T>::Kind::error;
            change->error = result.error();
        } else {
            std::vector<StoreValue> keys;
            keys.reserve(change->results.size());
            for (const T& record : change->results) keys.push_back(T::objectClass().primaryKeyValue(&record));
            if (state->previous) {
                change->kind = CollectionChange<T>::Kind::update;
                std::vector<std::pair<std::size_t, std::size_t>> kept;
                diff(state->previousKeys, keys, change->deletions, change->insertions, kept);
                for (const auto& [oldIndex, newIndex] : kept) {
                    // Equal keys do not mean equal contents. A kept pair (2, 1) whose records
                    // differ reports 1, the index in the new results.
                    if (!(state->previous->results[oldIndex] == change->results[newIndex])) {
                        change->modifications.push_back(newIndex);
                    }
                }
                if (change->deletions.empty() && change->insertions.empty() && change->modifications.empty()) return;
            }
            state->previous = change;
            state->previousKeys = std::move(keys);
        }
        // The mutex is still held here. The captured pointer keeps the change alive until a queued
        // handler has run.
        deliver(alive, [handler, change] { handler(*change); });
    };
    return registerObserver(T::objectClass(), std::move(refresh), alive);
}

}  // namespace platform
