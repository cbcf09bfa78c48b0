/*
 * Checks the tick rules of the type filter list, where row 0 stands for all types and rows 1
 * onward are the offered types in order. A selection is built from the offered and the previously
 * selected types, then changed by ticking or unticking rows. Each test compares the ticked rows
 * with the resulting filters, as the two must agree.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterSelection.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorva::test {
namespace {

using Types = std::vector<TombraSportsResultsTypeListUIModel>;
using Rows = std::set<std::size_t>;

const TombraSportsResultsTypeListUIModel kA{1, "tombra_1"};
const TombraSportsResultsTypeListUIModel kB{2, "tombra_2"};
const TombraSportsResultsTypeListUIModel kC{3, "tombra_3"};
// Left out of every offered list, so it plays a selected type that has since disappeared.
const TombraSportsResultsTypeListUIModel kGone{9, "tombra_9"};

TEST(TombraSportsTypeFilterSelection, Opening_TicksTheSelectedOfferedTypes_AllOnlyWhenEveryOneIs) {
    struct Case {
        const char* name;
        Types selected;
        Rows rows;
        Types kept;
    };
    // A partial selection keeps the order it came in, so C then A ticks rows 1 and 3 but stays C,
    // A. A complete one takes the offered order instead: B, C, A becomes A, B, C.
    const Case cases[] = {
        {"nothing selected: nothing ticked, not even all", {}, {}, {}},
        {"some", {kC, kA}, {1, 3}, {kC, kA}},
        {"every type", {kB, kC, kA}, {0, 1, 2, 3}, {kA, kB, kC}},
        // As many selected as offered, yet one is no longer offered: not "all".
        {"a stale type is dropped", {kA, kB, kGone}, {1, 2}, {kA, kB}},
        {"stale type beside every offered one", {kGone, kA, kB, kC}, {0, 1, 2, 3}, {kA, kB, kC}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TombraSportsTypeFilterSelection selection({kA, kB, kC}, c.selected);
        EXPECT_EQ(selection.rowCount(), 4u);
        EXPECT_EQ(selection.selectedRows(), c.rows);
        EXPECT_EQ(selection.selectedFilters(), c.kept);
    }
}

TEST(TombraSportsTypeFilterSelection, Taps_FollowTheAllRowRules) {
    using Selection = TombraSportsTypeFilterSelection;
    struct Case {
        const char* name;
        Types start;
        std::function<void(Selection&)> taps;
        Rows rows;
        Types selected;
    };
    // Row 0 follows the others: it ticks itself once the last type is ticked and unticks when one
    // type goes. With three types the rows run from 0 to 3, so row 7 changes nothing.
    const Case cases[] = {
        {"ticking all ticks every row", {kB}, [](Selection& s) { s.select(0); }, {0, 1, 2, 3}, {kA, kB, kC}},
        {"unticking all empties the selection", {kA, kB, kC}, [](Selection& s) { s.deselect(0); }, {}, {}},
        {"unticking one type unticks all too", {kA, kB, kC}, [](Selection& s) { s.deselect(2); }, {1, 3}, {kA, kC}},
        {"ticking the last type ticks all",
         {},
         [](Selection& s) {
             s.select(3);
             s.select(1);
             s.select(2);
         },
         {0, 1, 2, 3},
         {kA, kB, kC}},
        {"ticks keep their order", {}, [](Selection& s) { s.select(3); s.select(1); }, {1, 3}, {kC, kA}},
        {"a row past the end is ignored", {kA}, [](Selection& s) { s.select(7); s.deselect(7); }, {1}, {kA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Selection selection({kA, kB, kC}, c.start);
        c.taps(selection);
        EXPECT_EQ(selection.selectedRows(), c.rows);
        EXPECT_EQ(selection.selectedFilters(), c.selected);
    }
}

// With no types, every offered type is trivially selected, yet row 0 must stay unticked and the
// stale selection must vanish.
TEST(TombraSportsTypeFilterSelection, NoTypeOffered_OnlyTheAllRowAndNothingTicked) {
    TombraSportsTypeFilterSelection selection({}, {kA});
    EXPECT_EQ(selection.rowCount(), 1u);
    EXPECT_TRUE(selection.selectedRows().empty());
    EXPECT_TRUE(selection.selectedFilters().empty());
}

}  // namespace
}  // namespace quorva::test
