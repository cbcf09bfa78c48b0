/*
 * Pins the text form of a stored bet line in both directions: an integer key, a colon, then
 * comma-separated outcomes or a lone A for a canceled bet. One table drives parse over well-formed
 * and malformed text, and a second test holds the quick-pick check to the listed names.
 */
#include "app/Data/Source/Store/TombraSportsBetLineFormat.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(TombraSportsBetLineFormat, Entries_WriteAndReadBack) {
    EXPECT_EQ(TombraSportsBetLineFormat::entry(4711, {"1", "N"}), "4711:1,N");
    EXPECT_EQ(TombraSportsBetLineFormat::canceledEntry(4711), "4711:A");
    struct Case {
        const char* text;
        TombraSportsBetLineEntry expected;
    };
    // A beside another outcome stays an outcome, so 3:A,N is not canceled. An unreadable key gives
    // key 0 and no outcomes, without a colon the text is both key and outcome, and 4021:1:2 keeps
    // only 2.
    const Case cases[] = {
        {"4711:1,N", {4711, false, {"1", "N"}}},
        {"4711:A", {4711, true, {}}},
        {"3:A,N", {3, false, {"A", "N"}}},
        {"-2:1", {-2, false, {"1"}}},
        {"x:1,N", {0, false, {}}},
        {":1", {0, false, {}}},
        {"12a:1", {0, false, {}}},
        {"4021", {4021, false, {"4021"}}},
        {"4021:", {4021, false, {""}}},
        {"4021:1:2", {4021, false, {"2"}}},
        {"4021:1,,N", {4021, false, {"1", "", "N"}}},
        // The key reads as the platform reads a whole integer.
        {"+7:1", {7, false, {"1"}}},
        {"007:1", {7, false, {"1"}}},
        {"+-7:1", {0, false, {}}},
        {" 7:1", {0, false, {}}},
        {"7 :1", {0, false, {}}},
        {"-:1", {0, false, {}}},
        {"99999999999999999999:1", {0, false, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TombraSportsBetLineFormat::parse(c.text), c.expected);
    }
}

TEST(TombraSportsBetLineFormat, QuickPickModes_OnlyTheKnownNames) {
    for (const auto mode : TombraSportsBetLineFormat::quickPickModes) EXPECT_TRUE(TombraSportsBetLineFormat::isQuickPickMode(mode));
    EXPECT_FALSE(TombraSportsBetLineFormat::isQuickPickMode(""));
    EXPECT_FALSE(TombraSportsBetLineFormat::isQuickPickMode("TwoDoubles"));
}

}  // namespace
}  // namespace quorva::test
