#pragma once

#include "platform/objectstore/ObjectStoreError.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace platform {

// One delivery to an observer of a query: its results first as they are at registration,
// then after each commit that changed them, with the changes by primary key. Deletions are
// indices into the previous results; insertions and modifications into the new ones.
template <class T>
struct CollectionChange {
    enum class Kind { initial, update, error };

    Kind kind = Kind::initial;
    std::vector<T> results;
    std::vector<std::size_t> deletions;
    std::vector<std::size_t> insertions;
    std::vector<std::size_t> modifications;
    std::optional<ObjectStoreError> error;
};

}  // namespace platform
