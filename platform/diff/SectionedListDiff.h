#pragma once

#include "platform/diff/ListDiff.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

// A row position in a sectioned list.
struct DiffIndexPath {
    std::size_t section = 0;
    std::size_t row = 0;
    auto operator<=>(const DiffIndexPath&) const = default;
};

struct DiffRowMove {
    DiffIndexPath from;  // old position
    DiffIndexPath to;    // new position
    bool operator==(const DiffRowMove&) const = default;
};

// Difference between two sectioned lists in the shape of one batch update:
// section changes first (a changed section is reloaded whole), then the rows of
// every section present in both lists. Deleted and reloaded rows name old
// positions, inserted rows new positions. Rows never move between sections: a row
// that changes section is deleted from one and inserted in the other.
struct SectionedListDiffResult {
    ListDiffResult sections;
    std::vector<DiffIndexPath> deletedRows;
    std::vector<DiffIndexPath> insertedRows;
    std::vector<DiffRowMove> movedRows;
    std::vector<DiffIndexPath> reloadedRows;

    bool hasChanges() const {
        return sections.hasChanges() || !deletedRows.empty() || !insertedRows.empty() || !movedRows.empty() ||
               !reloadedRows.empty();
    }
};

template <class SectionId, class RowId>
struct DiffSection {
    SectionId identity;
    std::vector<RowId> rows;
};

class SectionedListDiff {
public:
    using SectionEqual = std::function<bool(std::size_t oldSection, std::size_t newSection)>;
    using RowEqual = std::function<bool(DiffIndexPath oldPath, DiffIndexPath newPath)>;

    template <class SectionId, class RowId>
    static SectionedListDiffResult diff(const std::vector<DiffSection<SectionId, RowId>>& oldSections,
                                        const std::vector<DiffSection<SectionId, RowId>>& newSections,
                                        const SectionEqual& sectionEqual = {}, const RowEqual& rowEqual = {}) {
        std::vector<SectionId> oldIds;
        std::vector<SectionId> newIds;
        for (const auto& section : oldSections) oldIds.push_back(section.identity);
        for (const auto& section : newSections) newIds.push_back(section.identity);
        SectionedListDiffResult result;
        result.sections = ListDiff::diff(oldIds, newIds, sectionEqual);
        for (std::size_t o = 0; o < oldSections.size(); ++o) {
            const std::size_t n = result.sections.oldToNew[o];
            if (n == ListDiffResult::npos || isReloaded(result.sections, o)) continue;
            const ListDiffResult rows = ListDiff::diff(
                oldSections[o].rows, newSections[n].rows, [&](std::size_t oldRow, std::size_t newRow) {
                    return !rowEqual || rowEqual(DiffIndexPath{o, oldRow}, DiffIndexPath{n, newRow});
                });
            appendRowChanges(rows, o, n, result);
        }
        return result;
    }

private:
    static bool isReloaded(const ListDiffResult& sections, std::size_t oldSection);
    static void appendRowChanges(const ListDiffResult& rows, std::size_t oldSection, std::size_t newSection,
                                 SectionedListDiffResult& result);
};

}  // namespace platform
