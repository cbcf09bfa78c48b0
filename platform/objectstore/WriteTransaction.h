#pragma once

#include "platform/objectstore/ObjectStore.h"

#include <optional>
#include <vector>

namespace platform {

// The open store inside ObjectStore::write. Adds are in update mode: an object whose primary
// key is stored is overwritten, and linked objects and list elements are added or updated
// the same way. Deleting an object removes it from every list and clears every link to it.
// A failing operation aborts the whole write (its error is what write returns).
class WriteTransaction {
public:
    explicit WriteTransaction(ObjectStore& store) : m_store(store) {}

    template <class T>
    void add(const T& object) { m_store.addObject(T::objectClass(), &object); }
    template <class T>
    void add(const std::vector<T>& objects) {
        for (const T& object : objects) add(object);
    }

    // Deletes the object with that primary key; false when there was none.
    template <class T>
    bool remove(const StoreValue& key) { return m_store.removeObject(T::objectClass(), key); }
    template <class T>
    std::size_t remove(const std::vector<StoreValue>& keys) {
        std::size_t removed = 0;
        for (const auto& key : keys) removed += remove<T>(key) ? 1 : 0;
        return removed;
    }
    // Deletes the objects matching the query; returns how many.
    template <class T>
    std::size_t removeAll(const Query& query = Query::all()) { return m_store.removeObjects(T::objectClass(), query); }

    template <class T>
    std::optional<T> object(const StoreValue& key) {
        T record{};
        if (!m_store.readObject(T::objectClass(), key, &record)) return std::nullopt;
        return record;
    }
    template <class T>
    std::vector<T> objects(const Query& query = Query::all()) {
        std::vector<T> records;
        m_store.readObjects(
            T::objectClass(), query, [&records]() -> void* { return &records.emplace_back(); },
            [&records](std::size_t i) -> void* { return &records[i]; });
        return records;
    }
    template <class T>
    std::size_t count(const Query& query = Query::all()) { return m_store.countObjects(T::objectClass(), query); }

private:
    ObjectStore& m_store;
};

}  // namespace platform
