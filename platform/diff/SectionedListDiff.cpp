/*
 * Holds the two non-template helpers of the sectioned diff, which calls them for paired sections:
 * one tells whether a section is reloaded whole, the other adds its row changes to the batch.
 */
#include "platform/diff/SectionedListDiff.h"

#include <algorithm>

namespace platform {

bool SectionedListDiff::isReloaded(const ListDiffResult& sections, std::size_t oldSection) {
    return std::any_of(sections.updates.begin(), sections.updates.end(),
                       [&](const ListDiffUpdate& update) { return update.from == oldSection; });
}

// If old section 2 is now section 1, deleting row 3 is recorded as {2, 3} but inserting row 3 as
// {1, 3}.
void SectionedListDiff::appendRowChanges(const ListDiffResult& rows, std::size_t oldSection, std::size_t newSection,
                                         SectionedListDiffResult& result) {
    for (std::size_t row : rows.deletes) result.deletedRows.push_back({oldSection, row});
    for (std::size_t row : rows.inserts) result.insertedRows.push_back({newSection, row});
    for (const ListDiffMove& move : rows.moves) {
        result.movedRows.push_back({{oldSection, move.from}, {newSection, move.to}});
    }
    for (const ListDiffUpdate& update : rows.updates) result.reloadedRows.push_back({oldSection, update.from});
}

}  // namespace platform
