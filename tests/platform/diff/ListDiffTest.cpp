/*
 * Checks ListDiff by comparing its output with expected indices and by replaying it on the old
 * list to see whether the new list results. Test rows have an id that pairs them and a version
 * that tells whether their content changed. Deletes and the from side of moves and updates are
 * indices into the old list, while inserts and the to side refer to the new one. Fixed cases pin
 * the exact result, and random lists check rules that must hold for any input.
 */
#include "platform/diff/ListDiff.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace platform {

void PrintTo(const ListDiffMove& move, std::ostream* os) { *os << move.from << "->" << move.to; }
// The different arrow keeps updates apart from moves in failure messages.
void PrintTo(const ListDiffUpdate& update, std::ostream* os) { *os << update.from << "~>" << update.to; }

namespace {

// Two rows with the same id are the same element, and a differing version means its content has
// changed.
struct Item {
    std::string id;
    int version = 0;
};

// Turns each character into one row at version 0, so "abc" gives three rows with ids "a", "b" and
// "c".
std::vector<Item> items(const std::string& ids) {
    std::vector<Item> result;
    for (char c : ids) result.push_back({std::string(1, c), 0});
    return result;
}

// The first function supplies the identity used for pairing, and the second compares the content
// of rows already paired.
ListDiffResult diffItems(const std::vector<Item>& oldItems, const std::vector<Item>& newItems) {
    return ListDiff::diff(
        oldItems, newItems, [](const Item& item) { return item.id; },
        [](const Item& a, const Item& b) { return a.version == b.version; });
}

// Replays a result the way a table applies a batch: remove deletions and moved rows
// from the old list, then place moved rows and insertions at their new indices.
std::vector<std::string> replay(const std::vector<Item>& oldItems, const std::vector<Item>& newItems,
                                const ListDiffResult& diff) {
    // For "abcde" to "xaecb", d is deleted and c and e are moved, so a and b stay. Next c is
    // placed at 3, e at 2 and the inserted x at 0. The free slots 1 and 4 take a and b in order,
    // giving x, a, e, c, b. Updates play no part, as they do not change a row's place.
    std::vector<bool> removed(oldItems.size(), false);
    for (std::size_t o : diff.deletes) removed[o] = true;
    for (const auto& move : diff.moves) removed[move.from] = true;
    std::vector<std::string> stayed;
    for (std::size_t o = 0; o < oldItems.size(); ++o) {
        if (!removed[o]) stayed.push_back(oldItems[o].id);
    }
    std::vector<std::string> result(newItems.size());
    std::vector<bool> placed(newItems.size(), false);
    for (const auto& move : diff.moves) {
        result[move.to] = oldItems[move.from].id;
        placed[move.to] = true;
    }
    for (std::size_t n : diff.inserts) {
        result[n] = newItems[n].id;
        placed[n] = true;
    }
    // Rows that stayed fill the free slots in their old order. A result that left out a needed
    // move therefore shows up as a wrong order.
    std::size_t next = 0;
    for (std::size_t n = 0; n < result.size(); ++n) {
        if (placed[n]) continue;
        // Test ids are single characters, so this marker cannot equal a real list and the
        // comparison fails with a readable reason.
        if (next >= stayed.size()) return {"<too few rows>"};
        result[n] = stayed[next++];
    }
    // Rows left over mean that the diff missed a deletion.
    if (next != stayed.size()) return {"<too many rows>"};
    return result;
}

std::vector<std::string> ids(const std::vector<Item>& list) {
    std::vector<std::string> result;
    for (const auto& item : list) result.push_back(item.id);
    return result;
}

struct DiffCase {
    const char* name;
    const char* oldIds;
    const char* newIds;
    std::vector<std::size_t> deletes;
    std::vector<std::size_t> inserts;
    std::vector<ListDiffMove> moves;
};

TEST(ListDiff, ProducesChanges_ForTableOfCases) {
    // Expected moves are as few as possible: for "abcd" to "dabc" one row moves and the three
    // others count as shifted. Equal ids pair in order of appearance, so in "aba" to "aab" the
    // second a goes from 2 to 1, and in "aaa" to "aa" the last one is left over and deleted.
    const std::vector<DiffCase> cases = {
        {"both empty", "", "", {}, {}, {}},
        {"unchanged", "abc", "abc", {}, {}, {}},
        {"fill empty", "", "abc", {}, {0, 1, 2}, {}},
        {"clear", "abc", "", {0, 1, 2}, {}, {}},
        {"insert in middle", "ac", "abc", {}, {1}, {}},
        {"delete in middle", "abc", "ac", {1}, {}, {}},
        {"last to front is one move", "abcd", "dabc", {}, {}, {{3, 0}}},
        {"first to back is one move", "abcd", "bcda", {}, {}, {{0, 3}}},
        {"swap", "ab", "ba", {}, {}, {{1, 0}}},
        {"mixed", "abcde", "xaecb", {3}, {0}, {{2, 3}, {4, 2}}},
        {"duplicate in new only", "ab", "aab", {}, {1}, {}},
        {"duplicate in old only", "aab", "ab", {1}, {}, {}},
        {"duplicates on both sides pair in order", "aba", "aab", {}, {}, {{2, 1}}},
        {"all same identity", "aaa", "aa", {2}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto oldItems = items(c.oldIds);
        const auto newItems = items(c.newIds);
        const auto diff = diffItems(oldItems, newItems);
        EXPECT_EQ(diff.deletes, c.deletes);
        EXPECT_EQ(diff.inserts, c.inserts);
        EXPECT_EQ(diff.moves, c.moves);
        EXPECT_TRUE(diff.updates.empty());
        EXPECT_EQ(replay(oldItems, newItems, diff), ids(newItems));
    }
}

TEST(ListDiff, ReportsUpdate_WhenContentChangesInPlace) {
    auto oldItems = items("abc");
    auto newItems = items("abc");
    newItems[1].version = 1;
    const auto diff = diffItems(oldItems, newItems);
    ASSERT_EQ(diff.updates.size(), 1U);
    EXPECT_EQ(diff.updates[0], (ListDiffUpdate{1, 1}));
    EXPECT_TRUE(diff.deletes.empty());
    EXPECT_TRUE(diff.inserts.empty());
    EXPECT_TRUE(diff.moves.empty());
}

TEST(ListDiff, ReportsUpdate_WithOldAndNewIndicesAfterShift) {
    auto oldItems = items("abc");
    auto newItems = items("xabc");
    // The row c sits at 2 in the old list and at 3 in the new one because x was inserted ahead of
    // it. The update must carry both indices.
    newItems[3].version = 1;
    const auto diff = diffItems(oldItems, newItems);
    ASSERT_EQ(diff.updates.size(), 1U);
    EXPECT_EQ(diff.updates[0], (ListDiffUpdate{2, 3}));
    EXPECT_EQ(diff.inserts, (std::vector<std::size_t>{0}));
}

TEST(ListDiff, TurnsMovedAndChangedElementIntoDeleteAndInsert) {
    auto oldItems = items("abc");
    auto newItems = items("cab");
    // The row c goes from 2 to 0 and also changes its version. It is then reported as a deletion
    // at 2 and an insertion at 0, with neither a move nor an update.
    newItems[0].version = 1;
    const auto diff = diffItems(oldItems, newItems);
    EXPECT_EQ(diff.deletes, (std::vector<std::size_t>{2}));
    EXPECT_EQ(diff.inserts, (std::vector<std::size_t>{0}));
    EXPECT_TRUE(diff.moves.empty());
    EXPECT_TRUE(diff.updates.empty());
    // The pairing is removed from both index maps, so a caller following them sees two unrelated
    // rows.
    EXPECT_EQ(diff.oldToNew[2], ListDiffResult::npos);
    EXPECT_EQ(diff.newToOld[0], ListDiffResult::npos);
    EXPECT_EQ(replay(oldItems, newItems, diff), ids(newItems));
}

TEST(ListDiff, DiffsPlainIdentities_WithoutContentComparison) {
    const std::vector<int> oldIds = {1, 2, 3};
    const std::vector<int> newIds = {3, 1, 2, 4};
    // Without accessors the values are their own identity. 3 moves from 2 to 0 while 1 and 2 keep
    // their order, and 4 has no old partner, hence npos at index 3.
    const auto diff = ListDiff::diff(oldIds, newIds);
    EXPECT_EQ(diff.inserts, (std::vector<std::size_t>{3}));
    EXPECT_EQ(diff.moves, (std::vector<ListDiffMove>{{2, 0}}));
    EXPECT_EQ(diff.newToOld, (std::vector<std::size_t>{2, 0, 1, ListDiffResult::npos}));
}

TEST(ListDiff, FromPairs_IgnoresInvalidAndRepeatedPairings) {
    // Three new rows claim the old indices 0, 0 and 7 in a list of two. The first claim holds, the
    // second repeats a used index and 7 is out of range, so new rows 1 and 2 become insertions.
    // Old row 1 has no claim and is deleted.
    const auto diff = ListDiff::fromPairs(2, {0, 0, 7}, {});
    EXPECT_EQ(diff.deletes, (std::vector<std::size_t>{1}));
    EXPECT_EQ(diff.inserts, (std::vector<std::size_t>{1, 2}));
}

// Random lists over a small alphabet are full of duplicates; every result must
// replay to the new list and balance its counts.
TEST(ListDiff, ReplaysToNewList_ForRandomListsWithDuplicates) {
    // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
    // The distributions may still give other lists with another standard library.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> letter(0, 4);
    std::uniform_int_distribution<int> version(0, 3);
    for (int round = 0; round < 500; ++round) {
        // Lengths run from 0 to 12, so empty lists occur too. With five letters, a list of six or
        // more rows must contain a duplicate.
        std::vector<Item> oldItems(static_cast<std::size_t>(length(random)));
        std::vector<Item> newItems(static_cast<std::size_t>(length(random)));
        for (auto& item : oldItems) item = {std::string(1, static_cast<char>('a' + letter(random))), version(random)};
        for (auto& item : newItems) item = {std::string(1, static_cast<char>('a' + letter(random))), version(random)};
        SCOPED_TRACE(testing::Message() << "round " << round);
        const auto diff = diffItems(oldItems, newItems);
        // Stops at the first failing round, whose number is in the trace, instead of reporting the
        // later ones as well.
        ASSERT_EQ(replay(oldItems, newItems, diff), ids(newItems));
        EXPECT_EQ(oldItems.size() - diff.deletes.size() + diff.inserts.size(), newItems.size());
        // An update must join rows whose versions really differ, and a move must join rows whose
        // versions agree, because a moved row with changed content is split into a deletion and an
        // insertion.
        for (const auto& update : diff.updates) {
            EXPECT_NE(oldItems[update.from].version, newItems[update.to].version);
        }
        for (const auto& move : diff.moves) {
            EXPECT_EQ(oldItems[move.from].version, newItems[move.to].version);
        }
    }
}

}  // namespace
}  // namespace platform
