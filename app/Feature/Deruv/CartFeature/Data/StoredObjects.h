#pragma once

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/objectstore/NotificationToken.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorva {

// Every stored object of a class, in store order; none when the store cannot be opened.
template <class T>
std::vector<T> storedObjects() {
    auto realm = RealmDB::realm();
    if (!realm) return {};
    auto objects = realm->objects<T>();
    if (objects.isFailure()) return {};
    return std::move(objects).value();
}

// An empty signal after every change of the stored objects of a class. A failed observation
// is logged and signalled once, and nothing follows it; without a store, one signal at once.
template <class T>
std::unique_ptr<platform::NotificationToken> observeStoredObjects(std::function<void()> onChange) {
    auto realm = RealmDB::realm();
    if (!realm) {
        onChange();
        return nullptr;
    }
    auto ended = std::make_shared<bool>(false);
    return realm->template observe<T>(platform::Query::all(), [onChange, ended](const platform::CollectionChange<T>& change) {
        if (*ended) return;
        if (change.kind == platform::CollectionChange<T>::Kind::error) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::cartDataRealmPublisher,
                               change.error ? change.error->localizedDescription() : std::string());
            *ended = true;
        }
        onChange();
    });
}

}  // namespace quorva
