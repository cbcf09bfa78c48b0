/*
 * Checks the edit script that SectionedListDiff::diff computes between two lists of keyed sections
 * with rows. The cases build old and new sections by hand and compare the result field by field: a
 * deleted or reloaded row is given by its old position, an inserted one by its new position, and a
 * move by both. The PrintTo overloads let a failed comparison show readable paths.
 */
#include "platform/diff/SectionedListDiff.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace platform {

void PrintTo(const DiffIndexPath& path, std::ostream* os) { *os << "[" << path.section << "," << path.row << "]"; }
void PrintTo(const DiffRowMove& move, std::ostream* os) {
    *os << "[" << move.from.section << "," << move.from.row << "]->[" << move.to.section << "," << move.to.row << "]";
}

namespace {

using Section = DiffSection<std::string, int>;

TEST(SectionedListDiff, DiffsRowsInsideSectionsThatMoved) {
    const std::vector<Section> oldSections = {{"mon", {1, 2, 3}}, {"tue", {4, 5}}};
    const std::vector<Section> newSections = {{"tue", {5, 4, 6}}, {"mon", {1, 3}}};
    const auto diff = SectionedListDiff::diff(oldSections, newSections);
    // "tue" goes from section 1 to 0. "mon" shifts only as a consequence, so one move is enough.
    EXPECT_EQ(diff.sections.moves, (std::vector<ListDiffMove>{{1, 0}}));
    EXPECT_EQ(diff.deletedRows, (std::vector<DiffIndexPath>{{0, 1}}));
    EXPECT_EQ(diff.insertedRows, (std::vector<DiffIndexPath>{{0, 2}}));
    // Row 5 goes from old [1,1] to new [0,0]. Row 4 merely follows its section and is not listed.
    EXPECT_EQ(diff.movedRows, (std::vector<DiffRowMove>{{{1, 1}, {0, 0}}}));
    EXPECT_TRUE(diff.reloadedRows.empty());
}

TEST(SectionedListDiff, ReloadsChangedSectionWhole_AndSkipsItsRows) {
    const std::vector<Section> oldSections = {{"mon", {1, 2}}, {"tue", {3}}};
    const std::vector<Section> newSections = {{"mon", {2}}, {"tue", {3, 4}}};
    const auto diff = SectionedListDiff::diff(
        oldSections, newSections, [](std::size_t o, std::size_t) { return o != 0; },
        [](DiffIndexPath, DiffIndexPath) { return true; });
    EXPECT_EQ(diff.sections.updates, (std::vector<ListDiffUpdate>{{0, 0}}));
    // Row 1 did leave "mon", but the section's reload covers it.
    EXPECT_TRUE(diff.deletedRows.empty());
    EXPECT_EQ(diff.insertedRows, (std::vector<DiffIndexPath>{{1, 1}}));
}

TEST(SectionedListDiff, ReloadsRowsWhoseContentChanged_AtOldPositions) {
    const std::vector<Section> oldSections = {{"mon", {1, 2}}};
    const std::vector<Section> newSections = {{"mon", {0, 1, 2}}};
    const auto diff = SectionedListDiff::diff(oldSections, newSections, {}, [](DiffIndexPath o, DiffIndexPath) {
        return o.row != 1;
    });
    // Row 2 now sits at [0,2], yet the reload names its old place, [0,1].
    EXPECT_EQ(diff.reloadedRows, (std::vector<DiffIndexPath>{{0, 1}}));
    EXPECT_EQ(diff.insertedRows, (std::vector<DiffIndexPath>{{0, 0}}));
    EXPECT_TRUE(diff.hasChanges());
}

TEST(SectionedListDiff, RowChangingSection_IsDeletedAndInserted) {
    const std::vector<Section> oldSections = {{"mon", {1, 2}}, {"tue", {3}}};
    const std::vector<Section> newSections = {{"mon", {1}}, {"tue", {2, 3}}};
    const auto diff = SectionedListDiff::diff(oldSections, newSections);
    EXPECT_EQ(diff.deletedRows, (std::vector<DiffIndexPath>{{0, 1}}));
    EXPECT_EQ(diff.insertedRows, (std::vector<DiffIndexPath>{{1, 0}}));
    // Rows are matched within one section only, so row 2 going from "mon" to "tue" is no move.
    EXPECT_TRUE(diff.movedRows.empty());
}

}  // namespace
}  // namespace platform
