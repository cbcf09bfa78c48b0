/*
 * Converts draft lines, quick pick modes and whole drafts to their stored form and back, and
 * checks both the stored texts and the models read from them. A line keeps each match as one text,
 * the match key, a colon and the picked labels, while its mode is stored as a name. The draft
 * mapping carries its lines through in order. Unreadable input is covered as well, and yields
 * default values rather than an error.
 */
#include "app/Feature/TombraSports/Data/TombraSportsDraftBetDataMapping.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataMapping.h"
#include "app/Feature/TombraSports/Data/TombraSportsQuickPickModeDataMapping.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Weight = TombraSportsQuickPickModeWeight;
using Events = std::map<std::int64_t, TombraSportsEventBet>;

TEST(TombraSportsDraftBetDataMapping, Line_WrittenAsTextsAndReadBackEqual) {
    const TombraSportsBetDataModel line{"L1", at(100), TombraSportsQuickPickMode::weighted(Weight::twoDoubles),
                                        Events{{3, TombraSportsEventBet::outcomes({"1", "N"})},
                                               {5, TombraSportsEventBet::canceled()},
                                               {4021, TombraSportsEventBet::outcomes({"N", "2", "1"})}}};
    // The texts follow the map's numeric key order, so 4021 comes after 5, while the labels inside
    // a text keep the order they were picked in: N,2,1 is not sorted.
    const auto stored = TombraSportsDraftBetDataMapping::mapToRealm(line);
    EXPECT_EQ(stored.id, "L1");
    EXPECT_EQ(stored.creationDate, at(100));
    EXPECT_EQ(stored.quickPickMode, "twoDoubles");
    EXPECT_EQ(stored.events, (std::vector<std::string>{"3:1,N", "5:A", "4021:N,2,1"}));
    EXPECT_EQ(TombraSportsDraftBetDataMapping::map(stored), line);
}

TEST(TombraSportsDraftBetDataMapping, Reading_LaterTextWinsAndALoneAIsCancelled) {
    TombraSportsBetRealmModel stored;
    // Texts are applied in order, so "7:2" replaces the labels of "7:1" instead of adding to them.
    stored.events = {"7:1", "7:2", "8:A", "x:1", ":N"};
    const auto line = TombraSportsDraftBetDataMapping::map(stored);
    // Unreadable keys collapse into key 0 with no label.
    EXPECT_EQ(line.events, (Events{{0, TombraSportsEventBet::outcomes({})},
                                   {7, TombraSportsEventBet::outcomes({"2"})},
                                   {8, TombraSportsEventBet::canceled()}}));
    // The mode text was left empty, which reads as no mode.
    EXPECT_FALSE(line.quickPickMode);
    // A single pick "A" cannot be told from a cancelled match.
    const TombraSportsBetDataModel picked{"L", at(1), std::nullopt, Events{{9, TombraSportsEventBet::outcomes({"A"})}}};
    EXPECT_TRUE(TombraSportsDraftBetDataMapping::map(TombraSportsDraftBetDataMapping::mapToRealm(picked)).events.at(9).isCanceled());
}

TEST(TombraSportsDraftBetDataMapping, ParseEvent_SplitsAtColonsAndCommas) {
    using Parsed = std::pair<std::int64_t, std::vector<std::string>>;
    // The results fit a key taken from the first piece between colons and labels taken from the
    // last. With no colon both are the same piece, so "4021" is its own label, and "4021:1:2"
    // keeps only the 2. A key that is not a number gives 0 and discards the labels.
    const std::pair<const char*, Parsed> cases[] = {
        {"4021:1,N", {4021, {"1", "N"}}}, {"4021:A", {4021, {"A"}}},    {"4021:", {4021, {""}}},
        {"4021", {4021, {"4021"}}},       {"4021:1:2", {4021, {"2"}}}, {"abc:1", {0, {}}},
        {":1", {0, {}}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // "A" is still a plain label at this level; map() is what turns it into a cancelled match.
        EXPECT_EQ(TombraSportsDraftBetDataMapping::parseEvent(text), expected);
    }
}

// These names are what stored drafts contain, so renaming one would leave the lines saved under
// the old name without their mode.
TEST(TombraSportsQuickPickModeDataMapping, Texts_EveryModeBothWaysAndNothingElse) {
    const std::pair<TombraSportsQuickPickMode, const char*> modes[] = {
        {TombraSportsQuickPickMode::weighted(Weight::oneSimple), "oneSimple"},
        {TombraSportsQuickPickMode::weighted(Weight::oneDouble), "oneDouble"},
        {TombraSportsQuickPickMode::weighted(Weight::twoDoubles), "twoDoubles"},
        {TombraSportsQuickPickMode::weighted(Weight::threeDoubles), "threeDoubles"},
        {TombraSportsQuickPickMode::weighted(Weight::oneTriple), "oneTriple"},
        {TombraSportsQuickPickMode::weighted(Weight::oneDoubleOneTriple), "oneDoubleOneTriple"},
        {TombraSportsQuickPickMode::gambling(), "gambling"},
        {TombraSportsQuickPickMode::secured(), "secured"},
    };
    for (const auto& [mode, text] : modes) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TombraSportsQuickPickModeDataMapping::text(mode), text);
        EXPECT_EQ(TombraSportsQuickPickModeDataMapping::mode(text), mode);
    }
    EXPECT_EQ(TombraSportsQuickPickModeDataMapping::text(std::nullopt), "");
    // Matching is exact: a capital letter or a trailing space is enough to give no mode.
    for (const char* other : {"", "OneSimple", "weighted", "secured "}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(TombraSportsQuickPickModeDataMapping::mode(other));
    }
}

TEST(TombraSportsDraftDataMapping, Draft_RoundTripKeepsLineOrderAndDefaultsReadAsStored) {
    // The lines are deliberately out of order by id and by date, and the selected one is second,
    // so sorting them or selecting the first would break the comparison. Line A has no picks and
    // must come back with an empty map.
    const TombraSportsDraftDataModel draft{
        12, {TombraSportsBetDataModel{"B", at(2), std::nullopt, Events{{1, TombraSportsEventBet::outcomes({"1"})}}},
             TombraSportsBetDataModel{"A", at(1), TombraSportsQuickPickMode::secured(), Events{}}},
        "A", at(5000)};
    const auto stored = TombraSportsDraftDataMapping::mapToRealm(draft);
    EXPECT_EQ(stored.numtirInterne, 12);
    ASSERT_EQ(stored.bets.size(), 2u);
    EXPECT_EQ(stored.bets[0].id, "B");
    EXPECT_EQ(TombraSportsDraftDataMapping::map(stored), draft);

    // A stored model with nothing set keeps its own defaults, including -1 as the grid number, and
    // the epoch as its expiration.
    const auto empty = TombraSportsDraftDataMapping::map(TombraSportsDraftRealmModel{});
    EXPECT_EQ(empty, (TombraSportsDraftDataModel{-1, {}, "", platform::Date{}}));
}

}  // namespace
}  // namespace quorva::test
