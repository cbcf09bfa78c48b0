/*
 * Checks how HTML fragments become attributed text: bullets and line breaks, font, colour, outer
 * blanks and UTF-8 decoding. The fixture makes the fonts available before any conversion, since
 * one test looks at the family really in use. The last test needs no fixture because it trims an
 * attributed string directly, without HTML.
 */
#include "app/Utils/DesignSystem/HtmlFormatter.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QFontInfo>

#include <gtest/gtest.h>

namespace quorva {
namespace {

class HtmlFormatterTest : public ::testing::Test {
protected:
    HtmlFormatterTest() { ZNTDesignSystem::testing::ensureFonts(); }
};

TEST_F(HtmlFormatterTest, AbsentHtmlGivesNothing) {
    EXPECT_EQ(HtmlFormatter::attributedString(std::nullopt), std::nullopt);
}

TEST_F(HtmlFormatterTest, ListEndIsFollowedByAnEmptyLine_InMontserrat12) {
    const auto text = HtmlFormatter::attributedString("<ul><li>Un</li><li>Deux</li></ul><p>Ensuite</p>");
    ASSERT_TRUE(text.has_value());
    const QString plain = text->string();
    EXPECT_EQ(plain, QString::fromUtf8("• Un\n• Deux\n\nEnsuite"));
    // Attributes are read where "Ensuite" begins, so the font is checked on the paragraph after
    // the list.
    const auto font = text->attributesAt(static_cast<int>(plain.indexOf("Ensuite"))).font;
    ASSERT_TRUE(font.has_value());
    // QFontInfo reports the font actually matched, not the one asked for, so a silent fallback to
    // another family fails here.
    EXPECT_TRUE(QFontInfo(*font).family().startsWith("Montserrat"));
    EXPECT_EQ(font->pixelSize(), 12);
}

TEST_F(HtmlFormatterTest, ColourCoversEveryCharacter_AndBlanksAtBothEndsGo) {
    // The markup brings its own bold and red; the colour passed in has to win at every position,
    // including inside the red span.
    const auto text =
        HtmlFormatter::attributedString("  <p><b>Match</b> <span style='color:#ff0000'>décisif</span></p>\n  ", QColor("#123456"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->string(), "Match décisif");
    for (int i = 0; i < text->length(); ++i) {
        EXPECT_EQ(text->attributesAt(i).foregroundColor, QColor("#123456")) << i;
    }
}

TEST_F(HtmlFormatterTest, TextsAreReadAsUtf8) {
    const auto text = HtmlFormatter::attributedString("<p>Équipe à domicile – 2ᵉ journée</p>");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->string(), QString::fromUtf8("Équipe à domicile – 2ᵉ journée"));
}

TEST_F(HtmlFormatterTest, BlanksOnlyComeBackUntrimmedWithoutAttributes) {
    const auto text = HtmlFormatter::attributedString("<p> </p><p>&nbsp;</p>");
    ASSERT_TRUE(text.has_value());
    // Trimming would leave nothing, so the blanks are returned as they are, and position 0 carries
    // no attributes at all, not even a font.
    EXPECT_FALSE(text->string().isEmpty());
    EXPECT_TRUE(text->string().trimmed().isEmpty());
    EXPECT_TRUE(text->attributesAt(0).isEmpty());
}

TEST(AttributedStringTrim, KeepsAWholeLeadingEmojiWithItsAttributes) {
    TextAttributes bold;
    bold.kerning = 2;
    AttributedString text(QString::fromUtf8("\n  ⚽️ But !  "), bold);
    const AttributedString trimmed = text.trimmingWhitespaceAndNewlines();
    EXPECT_EQ(trimmed.string(), QString::fromUtf8("⚽️ But !"));
    EXPECT_EQ(trimmed.attributesAt(0).kerning, 2);
    // The emoji takes two UTF-16 units, the ball and its variation selector, so positions 0 and 1
    // both belong to it. Three leading characters are cut, and the attributes have to move along
    // with the text.
    EXPECT_EQ(trimmed.attributesAt(1).kerning, 2);
}

}  // namespace
}  // namespace quorva
