#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// One element that kept its identity but changed place.
struct ListDiffMove {
    std::size_t from = 0;  // index in the old list
    std::size_t to = 0;    // index in the new list
    bool operator==(const ListDiffMove&) const = default;
};

// One element that kept its identity but whose content differs.
struct ListDiffUpdate {
    std::size_t from = 0;  // index in the old list
    std::size_t to = 0;    // index in the new list
    bool operator==(const ListDiffUpdate&) const = default;
};

// Difference between two lists, in the shape a batch update of a table takes:
// deletions and reloads name old indices, insertions name new indices, moves go
// from old to new. An element that both moved and changed is reported as a
// deletion plus an insertion, since a table cannot move and reload one row in a
// single batch. All lists are sorted.
struct ListDiffResult {
    std::vector<std::size_t> deletes;
    std::vector<std::size_t> inserts;
    std::vector<ListDiffMove> moves;
    std::vector<ListDiffUpdate> updates;
    // For each old index, its new index or npos when deleted (or replaced).
    std::vector<std::size_t> oldToNew;
    // For each new index, its old index or npos when inserted (or replaced).
    std::vector<std::size_t> newToOld;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    bool hasChanges() const { return !deletes.empty() || !inserts.empty() || !moves.empty() || !updates.empty(); }
    std::size_t changeCount() const { return deletes.size() + inserts.size() + moves.size() + updates.size(); }
};

// Pairs old and new elements by identity (Heckel's symbol table) and derives the
// changes. Duplicated identities never break it: the k-th occurrence of an identity
// in the old list pairs with its k-th occurrence in the new list, and occurrences
// without a partner are deleted or inserted. Moves are kept to the fewest: the
// elements on a longest run that kept their relative order stay put.
class ListDiff {
public:
    using ContentEqual = std::function<bool(std::size_t oldIndex, std::size_t newIndex)>;

    template <class Id, class Hash = std::hash<Id>>
    static ListDiffResult diff(const std::vector<Id>& oldIds, const std::vector<Id>& newIds,
                               const ContentEqual& contentEqual = {}) {
        std::unordered_map<Id, std::vector<std::size_t>, Hash> oldByIdentity;
        oldByIdentity.reserve(oldIds.size());
        for (std::size_t i = 0; i < oldIds.size(); ++i) oldByIdentity[oldIds[i]].push_back(i);

        std::unordered_map<Id, std::size_t, Hash> used;
        std::vector<std::size_t> newToOld(newIds.size(), ListDiffResult::npos);
        for (std::size_t j = 0; j < newIds.size(); ++j) {
            auto found = oldByIdentity.find(newIds[j]);
            if (found == oldByIdentity.end()) continue;
            std::size_t& next = used[newIds[j]];
            if (next < found->second.size()) newToOld[j] = found->second[next++];
        }
        return fromPairs(oldIds.size(), std::move(newToOld), contentEqual);
    }

    // Same over whole elements, with their identity and content equality given.
    template <class T, class IdOf, class Equal>
    static ListDiffResult diff(const std::vector<T>& oldItems, const std::vector<T>& newItems, IdOf idOf,
                               Equal contentEqual) {
        using Id = std::decay_t<decltype(idOf(oldItems.front()))>;
        std::vector<Id> oldIds;
        std::vector<Id> newIds;
        oldIds.reserve(oldItems.size());
        newIds.reserve(newItems.size());
        for (const auto& item : oldItems) oldIds.push_back(idOf(item));
        for (const auto& item : newItems) newIds.push_back(idOf(item));
        return diff(oldIds, newIds, [&](std::size_t o, std::size_t n) { return contentEqual(oldItems[o], newItems[n]); });
    }

    // Builds the result from a pairing of new indices to old ones (npos = new element).
    static ListDiffResult fromPairs(std::size_t oldCount, std::vector<std::size_t> newToOld,
                                    const ContentEqual& contentEqual);
};

}  // namespace platform
