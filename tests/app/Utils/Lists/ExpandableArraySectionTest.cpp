/*
 * Checks a list section made of rows before, rows that can be hidden, and rows after, together
 * with the diff that animates opening and closing it. Each section is turned into a diffable
 * section in its expanded or collapsed form, and two such lists go through diffSections, which
 * reports the rows to delete, insert, move or reload. Integers serve as both model and rows, so
 * the expected lists and index paths can be read straight off the numbers.
 */
#include "app/Utils/Lists/ExpandableArraySection.h"

#include <gtest/gtest.h>

#include <string>

namespace quorva {
namespace {

using Section = ExpandableArraySection<int, int>;
using Rows = std::vector<int>;
using Paths = std::vector<platform::DiffIndexPath>;

TEST(ExpandableArraySection, RowsAreBeforeThenInsideWhenExpandedThenAfter) {
    struct Case {
        std::string name;
        Section section;
        Rows expanded;
        Rows collapsed;
    };
    // Each section lists its model, then the rows before, inside and after. With {7, {1, 2}, {3,
    // 4, 5}, {6}}, collapsing drops 3, 4 and 5 and leaves 1, 2, 6; the model stays 7.
    const Case cases[] = {
        {"all three parts", {7, {1, 2}, {3, 4, 5}, {6}}, {1, 2, 3, 4, 5, 6}, {1, 2, 6}},
        {"empty inside", {7, {1}, {}, {2, 3}}, {1, 2, 3}, {1, 2, 3}},
        {"only inside", {7, {}, {4, 5}, {}}, {4, 5}, {}},
        {"nothing", {7, {}, {}, {}}, {}, {}},
        {"order kept within each part", {7, {9, 1}, {8, 2}, {7, 3}}, {9, 1, 8, 2, 7, 3}, {9, 1, 7, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.section.elements(true), c.expanded);
        EXPECT_EQ(c.section.elements(false), c.collapsed);
        EXPECT_EQ(c.section.diffableSection(false).model, 7);
        EXPECT_EQ(c.section.diffableSection(true).elements, c.expanded);
    }
}

TEST(ExpandableArraySection, CollapsingDeletesExactlyTheInsideRows_ExpandingInsertsThem) {
    const Section football{100, {1, 2}, {10, 11, 12}, {3}};
    const Section tennis{600, {4}, {13}, {5}};
    const std::vector<DiffableSection<int, int>> open = {football.diffableSection(true), tennis.diffableSection(true)};
    const std::vector<DiffableSection<int, int>> footballClosed = {football.diffableSection(false),
                                                                   tennis.diffableSection(true)};

    const auto collapse = diffSections(open, footballClosed);
    // Paths are {section, row}. Open football reads 1, 2, 10, 11, 12, 3, so the inside rows sit at
    // 2 to 4. Row 3 slides up from index 5 to 2 without counting as a move.
    EXPECT_EQ(collapse.deletedRows, (Paths{{0, 2}, {0, 3}, {0, 4}}));
    EXPECT_TRUE(collapse.insertedRows.empty());
    EXPECT_TRUE(collapse.movedRows.empty());
    EXPECT_TRUE(collapse.reloadedRows.empty());
    EXPECT_FALSE(collapse.sections.hasChanges());

    const auto expand = diffSections(footballClosed, open);
    EXPECT_EQ(expand.insertedRows, (Paths{{0, 2}, {0, 3}, {0, 4}}));
    EXPECT_TRUE(expand.deletedRows.empty());

    // A section with nothing to hide gives the same rows either way: no change at all.
    const Section empty{900, {6}, {}, {7}};
    EXPECT_FALSE(diffSections(std::vector{empty.diffableSection(true)}, std::vector{empty.diffableSection(false)}).hasChanges());
}

TEST(ExpandableArraySection, IntegersDiffAsTheirOwnIdentity) {
    EXPECT_EQ(differenceIdentifier(42), 42);
    EXPECT_TRUE(isContentEqual(5, 5));
    EXPECT_FALSE(isContentEqual(5, 6));
    // A changed integer is another row, never a reload of the old one.
    const auto changed = diffSections(std::vector<DiffableSection<int, int>>{{1, {5, 6}}},
                                      std::vector<DiffableSection<int, int>>{{1, {5, 7}}});
    // The deletion path counts in the old list and the insertion path in the new one, so 6 leaving
    // and 7 arriving both give {0, 1}.
    EXPECT_EQ(changed.deletedRows, (Paths{{0, 1}}));
    EXPECT_EQ(changed.insertedRows, (Paths{{0, 1}}));
    EXPECT_TRUE(changed.reloadedRows.empty());
}

}  // namespace
}  // namespace quorva
