/*
 * Checks that text style names and cases map to each other in both directions, then pins table
 * entries where a style's name could mislead. The first test loops over `allCases`, so a case
 * listed there is covered without an edit here; the second test names its entries one by one.
 */
#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include "designsystem/core/ZNTTextStyle2.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(ZNTTextStyle, RawValueIsTheCaseName) {
    EXPECT_EQ(ZNTTextStyles::fromRawValue("m_14_semibold_blue"), ZNTTextStyle::m_14_semibold_blue);
    // Pins the number behind the case, so a change to the enumerators that shifts it fails here.
    EXPECT_EQ(static_cast<int>(ZNTTextStyle::m_14_semibold_blue), 14);
    EXPECT_EQ(ZNTTextStyles::fromRawValue("text_bold_14"), std::nullopt);
    for (ZNTTextStyle style : ZNTTextStyles::allCases) {
        EXPECT_EQ(ZNTTextStyles::fromRawValue(ZNTTextStyles::rawValue(style)), style);
        // No name is shared with the design system's own styles.
        EXPECT_EQ(ZNTDesignSystem::ZNTTextStyles2::fromRawValue(ZNTTextStyles::rawValue(style)), std::nullopt);
    }
}

TEST(ZNTTextStyle, TheTableWinsWhereANameSeemsToSayOtherwise) {
    using ZNTDesignSystem::ZNTFont;
    const auto arjel = ZNTTextStyles::attributes(ZNTTextStyle::o_11_regular_black);
    EXPECT_EQ(arjel.face, ZNTFont::oswaldRegular);
    EXPECT_EQ(arjel.color, ZNTTextStyleColor::named("content_Arjel"));
    EXPECT_EQ(ZNTTextStyles::attributes(ZNTTextStyle::fc_116_blackitalic_white).color, ZNTTextStyleColor::systemWhite());
    // Two names ending in _white give different colours, the system white here and the named
    // content_White below, so the suffix cannot stand in for the table.
    EXPECT_EQ(ZNTTextStyles::attributes(ZNTTextStyle::m_10_regular_white).color, ZNTTextStyleColor::systemWhite());
    EXPECT_EQ(ZNTTextStyles::attributes(ZNTTextStyle::m_16_medium_white).color, ZNTTextStyleColor::named("content_White"));
    EXPECT_EQ(ZNTTextStyles::attributes(ZNTTextStyle::f_14_cotes_darkblue).face, ZNTFont::velmoraCotesHeavyItalic);
    EXPECT_EQ(ZNTTextStyles::attributes(ZNTTextStyle::m_12_bold_green).color, ZNTTextStyleColor::named("content_Secondary"));
}

}  // namespace
}  // namespace quorva
