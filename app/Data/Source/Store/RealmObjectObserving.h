#pragma once

#include "app/Utils/Logging/DLog.h"
#include "platform/objectstore/CollectionChange.h"

#include <functional>

namespace quorva {

// Shared by the data sources that observe stored collections: each change after the first
// delivery calls the handler with (had deletions, had insertions), so modifications alone
// give (false, false); an error is logged and not passed on.
class RealmObjectObserving {
public:
    template <class T>
    static void observeUpdates(const platform::CollectionChange<T>& change,
                               const std::function<void(bool deleted, bool inserted)>& handler) {
        using Kind = typename platform::CollectionChange<T>::Kind;
        switch (change.kind) {
        case Kind::initial:
            break;
        case Kind::update:
            handler(!change.deletions.empty(), !change.insertions.empty());
            break;
        case Kind::error:
            DLOG_ERROR_MESSAGE(LogErrorDomain::technicalRealmObserving,
                               change.error ? change.error->localizedDescription() : std::string());
            break;
        }
    }

protected:
    ~RealmObjectObserving() = default;
};

}  // namespace quorva
