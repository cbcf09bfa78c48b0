/*
 * Checks the mapping between widget kinds and their raw value, family name and kind identifier, in
 * both directions. A table takes three kinds through the conversions and back, then a second test
 * feeds near misses that must give no kind.
 */
#include "widgetshared/WidgetKind.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ZNTWidgetCommon {
namespace {

TEST(WidgetKind, EachKindHasItsRawValueFamilyAndIdentifier) {
    struct Case {
        WidgetKind kind;
        const char* raw;
        const char* family;
    };
    for (const auto& c : std::vector<Case>{{WidgetKind::smallQrCodes, "smallQrCodes", "small"},
                                           {WidgetKind::mediumQuickAccess, "mediumQuickAccess", "medium"},
                                           {WidgetKind::largeTopEvents, "largeTopEvents", "large"}}) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(rawValue(c.kind), c.raw);
        EXPECT_EQ(familyName(c.kind), c.family);
        // The identifier is the prefix plus the raw value: smallQrCodes gives
        // fr.krx.quorvasport.ZNTWidget.smallQrCodes.
        EXPECT_EQ(kindIdentifier(c.kind), std::string("fr.krx.quorvasport.ZNTWidget.") + c.raw);
        EXPECT_EQ(widgetKindFromRawValue(c.raw), c.kind);
        EXPECT_EQ(widgetKindFromFamilyName(c.family), c.kind);
        EXPECT_EQ(widgetKindFromKindIdentifier(kindIdentifier(c.kind)), c.kind);
    }
}

TEST(WidgetKind, OnlyExactTextsMatch) {
    // The near misses are, in turn: no prefix, a wrong capital, another wrong capital, a trailing
    // space, a family name passed as a raw value, and an empty text.
    EXPECT_EQ(widgetKindFromKindIdentifier("mediumQuickAccess"), std::nullopt);
    EXPECT_EQ(widgetKindFromKindIdentifier("fr.krx.quorvasport.ZNTWidget.MediumQuickAccess"), std::nullopt);
    EXPECT_EQ(widgetKindFromFamilyName("Large"), std::nullopt);
    EXPECT_EQ(widgetKindFromFamilyName("large "), std::nullopt);
    EXPECT_EQ(widgetKindFromRawValue("small"), std::nullopt);
    EXPECT_EQ(widgetKindFromRawValue(""), std::nullopt);
}

}  // namespace
}  // namespace ZNTWidgetCommon
