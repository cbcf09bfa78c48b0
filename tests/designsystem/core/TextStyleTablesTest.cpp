/*
 * Checks the tables behind fonts and text styles: the conversion between raw names and enum cases,
 * the file extension of each face, and the face, size and relative style of a text style. Loops
 * over all cases check that names survive a round trip, and single examples pin exact spellings
 * and positions.
 */
#include "designsystem/core/ZNTFont.h"
#include "designsystem/core/ZNTTextStyle2.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ZNTDesignSystem {
namespace {

TEST(ZNTFont, RawValueIsTheExactPostScriptName) {
    EXPECT_EQ(ZNTFonts::fromRawValue("Montserrat-Bold"), ZNTFont::montserratBold);
    // Lookup is sensitive to letter case, and an unknown name gives no value instead of a default
    // face.
    EXPECT_EQ(ZNTFonts::fromRawValue("montserrat-bold"), std::nullopt);
    // A set drops duplicates, so its final size counts distinct names. Two faces sharing a name
    // would make it fall short.
    std::set<std::string_view> names;
    int ttf = 0;
    for (ZNTFont font : ZNTFonts::allCases) {
        names.insert(ZNTFonts::rawValue(font));
        EXPECT_EQ(ZNTFonts::fromRawValue(ZNTFonts::rawValue(font)), font);
        // The comparison yields 0 or 1, so the sum counts the faces stored as ttf.
        ttf += ZNTFonts::fileExtension(font) == "ttf";
    }
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(ttf, 2);
    EXPECT_EQ(ZNTFonts::fileExtension(ZNTFont::oswaldRegular), "ttf");
    EXPECT_EQ(ZNTFonts::fileExtension(ZNTFont::velmoraCotesHeavyItalic), "otf");
}

TEST(ZNTTextStyle2, RawValuesFollowCaseNamesLetterForLetter) {
    EXPECT_EQ(ZNTTextStyles2::fromRawValue("text_semibold_15"), ZNTTextStyle2::text_semibold_15);
    // The raw names are not uniform: the 15 style is spelled semibold and the 14 style semiBold.
    // Each must match its own spelling, so tidying one of them would break lookups by name.
    EXPECT_EQ(ZNTTextStyles2::fromRawValue("text_semiBold_15"), std::nullopt);
    EXPECT_EQ(ZNTTextStyles2::fromRawValue("text_semiBold_14"), ZNTTextStyle2::text_semiBold_14);
    // Pins the numeric positions of two cases. Inserting or moving a case ahead of them shifts
    // these numbers and fails here.
    EXPECT_EQ(static_cast<int>(ZNTTextStyle2::text_semibold_15), 13);
    EXPECT_EQ(static_cast<int>(ZNTTextStyle2::text_semiBold_14), 16);
    for (ZNTTextStyle2 style : ZNTTextStyles2::allCases) {
        EXPECT_EQ(ZNTTextStyles2::fromRawValue(ZNTTextStyles2::rawValue(style)), style);
    }
}

TEST(ZNTTextStyle2, FaceSizeAndRelativeStyle) {
    const auto bold14 = ZNTTextStyles2::attributes(ZNTTextStyle2::text_bold_14);
    EXPECT_EQ(bold14.face, ZNTFont::montserratBold);
    EXPECT_EQ(bold14.size, 14);
    EXPECT_EQ(bold14.relativeStyle, ZNTRelativeTextStyle::headline);
    const auto title18 = ZNTTextStyles2::attributes(ZNTTextStyle2::title_blackItalic_18);
    EXPECT_EQ(title18.face, ZNTFont::velmoraBlackItalic);
    EXPECT_EQ(title18.relativeStyle, ZNTRelativeTextStyle::title3);
    // The face does not follow from the style's name: this one is drawn with Oswald.
    EXPECT_EQ(ZNTTextStyles2::attributes(ZNTTextStyle2::arjel_regular_11).face, ZNTFont::oswaldRegular);
    // Every bold Montserrat size scales with headline.
    for (ZNTTextStyle2 style : ZNTTextStyles2::allCases) {
        const auto a = ZNTTextStyles2::attributes(style);
        if (a.face == ZNTFont::montserratBold) {
            // The style's raw name is added to the message because the loop gives no other hint of
            // which case failed.
            EXPECT_EQ(a.relativeStyle, ZNTRelativeTextStyle::headline) << ZNTTextStyles2::rawValue(style);
        }
        // No text style uses these two faces, although both belong to the font enum.
        EXPECT_NE(a.face, ZNTFont::velmoraCompactBlackItalic);
        EXPECT_NE(a.face, ZNTFont::velmoraExtendedBlackItalic);
    }
}

}  // namespace
}  // namespace ZNTDesignSystem
