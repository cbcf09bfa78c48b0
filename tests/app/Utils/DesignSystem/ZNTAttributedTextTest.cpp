/*
 * Checks how a named style turns into text attributes and what happens to the attributes a caller
 * already has: the style's font replaces theirs, while other entries are kept unless a new value
 * is given. Further tests cover links and the use of styled text in a text view and a text field.
 * Expected fonts and colours come from the font registry and the resource lookup, so the fixture
 * needs the fonts loaded and the light appearance set before each test.
 */
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/DesignSystem/ZNTTextField.h"
#include "app/Utils/Resources/R.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QFontInfo>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

namespace quorva {
namespace {

using ZNTDesignSystem::ZNTFont;
using ZNTDesignSystem::ZNTFontRegistry;

class AttributedTextTest : public ::testing::Test {
protected:
    AttributedTextTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
    }
    // Dereferences the lookup's optional, so it may only be used with colours that exist in the
    // bundle.
    static QColor color(const ColorResource& resource) { return *ResourceLookup::color(resource); }
};

TEST_F(AttributedTextTest, StyledText_CarriesAlignmentFontAndColourOverTheWholeText) {
    const AttributedString text = styledText("Gagné", ZNTTextStyle::m_12_bold_green);
    // A single run as long as the text shows that no character is left without the attributes.
    ASSERT_EQ(text.runs().size(), 1u);
    const TextAttributes& a = text.runs().front().attributes;
    EXPECT_EQ(text.runs().front().length, text.length());
    EXPECT_EQ(a.paragraphAlignment, Qt::AlignLeft);
    ASSERT_TRUE(a.font.has_value());
    EXPECT_EQ(*a.font, *ZNTFontRegistry::font(ZNTFont::montserratBold, 12));
    EXPECT_EQ(a.foregroundColor, color(R::color::content_Secondary()));
}

TEST_F(AttributedTextTest, StyledText_ReplacesTheCallersFontAndKeepsItsOtherAttributes) {
    TextAttributes caller;
    caller.font = QFont("Serif", 30);
    caller.kerning = 1.5;
    caller.underlineStyle = 1;
    const TextAttributes a = styledText("x", ZNTTextStyle::m_14_bold_white, Qt::AlignRight, caller).attributesAt(0);
    // The caller's 30 pixel or point serif font gives way to the style's, while kerning and
    // underline, which the style does not set, pass through.
    EXPECT_EQ(a.font, ZNTFontRegistry::font(ZNTFont::montserratBold, 14));
    EXPECT_EQ(a.kerning, 1.5);
    EXPECT_EQ(a.underlineStyle, 1);
    EXPECT_EQ(a.paragraphAlignment, Qt::AlignRight);

    // Unavailable faces remove the font entry, even the caller's.
    ZNTFontRegistry::resetForTesting();
    EXPECT_EQ(styledText("x", ZNTTextStyle::m_14_bold_white, Qt::AlignLeft, caller).attributesAt(0).font, std::nullopt);
    // The registry is shared state that this test has emptied, so the fonts are loaded again
    // before it ends.
    ZNTDesignSystem::testing::ensureFonts();
}

TEST_F(AttributedTextTest, DesignSystemStyle_KeepsTheCallersParagraphUnlessAnAlignmentIsGiven) {
    using ZNTDesignSystem::ZNTTextStyle2;
    TextAttributes caller;
    caller.paragraphAlignment = Qt::AlignHCenter;
    caller.foregroundColor = QColor(Qt::red);
    // The two nullopt arguments are colour and alignment. Left out, they keep the caller's red and
    // centring, but the font comes from the style in any case.
    const auto kept = styledText("x", ZNTTextStyle2::text_bold_14, std::nullopt, std::nullopt, false, caller).attributesAt(0);
    EXPECT_EQ(kept.paragraphAlignment, Qt::AlignHCenter);
    EXPECT_EQ(kept.foregroundColor, QColor(Qt::red));
    EXPECT_EQ(kept.font, ZNTFontRegistry::font(ZNTFont::montserratBold, 14));
    // The same caller attributes as above, now with both values given: these win over the
    // caller's.
    const auto replaced =
        styledText("x", ZNTTextStyle2::text_bold_14, QColor(Qt::blue), Qt::AlignRight, false, caller).attributesAt(0);
    EXPECT_EQ(replaced.paragraphAlignment, Qt::AlignRight);
    EXPECT_EQ(replaced.foregroundColor, QColor(Qt::blue));
}

TEST_F(AttributedTextTest, WithLink_UnderlinesTheFirstOccurrenceOnly) {
    AttributedString text = styledText("Lire la charte, puis la charte", ZNTTextStyle::m_12_medium_darkblue);
    const AttributedString before = text;
    // The addresses are compared because withLink returns the string itself for chaining, even
    // when the text to link is not found.
    EXPECT_EQ(&text.withLink("absent", QUrl("https://example.org")), &text);
    EXPECT_EQ(text, before);

    text.withLink("charte", QUrl("https://example.org/charte"));
    // The first "charte" covers positions 8 to 13 and the second 24 to 29, so 8 has to be linked
    // while 26, inside the second, must not be.
    const TextAttributes linked = text.attributesAt(8);
    EXPECT_EQ(linked.link, QUrl("https://example.org/charte"));
    EXPECT_EQ(linked.underlineStyle, 1);
    // No colour given: the first character's colour.
    EXPECT_EQ(linked.underlineColor, color(R::color::content_Reverse1()));
    EXPECT_EQ(text.attributesAt(26).link, std::nullopt);
    EXPECT_EQ(text.attributesAt(0).link, std::nullopt);

    AttributedString plain("sans couleur");
    plain.withLink("couleur", QUrl("https://example.org"));
    // This text has no colour to take over, so the underline falls back to a fixed resource
    // colour.
    EXPECT_EQ(plain.attributesAt(6).underlineColor, color(R::color::background_Variant_800()));
}

TEST_F(AttributedTextTest, TextViewWithAnEmptyLinkListIsSelectableAndTinted) {
    QTextBrowser view;
    // The link list is present but empty; the view still has to become read-only and selectable
    // and get its link colour.
    setAttributedText(view, styledText("Texte", ZNTTextStyle::m_12_medium_darkblue), TextLinks{});
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_TRUE(view.textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(view.palette().color(QPalette::Link), color(R::color::content_Reverse1()));
    EXPECT_EQ(view.toPlainText(), "Texte");
}

TEST_F(AttributedTextTest, TextField_RestylesItsTextAndIgnoresUnknownStyleNames) {
    ZNTTextField field;
    field.setStyledText(QString("1,85"));
    // The text is set before the style, so setStyle has to restyle what the field already shows
    // and not just text that comes later.
    field.setStyle(QString("f_14_cotes_darkblue"));
    ASSERT_TRUE(field.attributedText().has_value());
    const TextAttributes styled = field.attributedText()->attributesAt(0);
    EXPECT_EQ(styled.font, ZNTFontRegistry::font(ZNTFont::velmoraCotesHeavyItalic, 14));
    EXPECT_EQ(styled.foregroundColor, color(R::color::content_Reverse1()));
    EXPECT_EQ(field.style(), QString("f_14_cotes_darkblue"));

    field.setStyle(QString("pas_un_style"));
    // An unknown name clears the resolved style but leaves the text with the attributes of the
    // last valid one.
    EXPECT_EQ(field.textStyle(), std::nullopt);
    EXPECT_EQ(field.attributedText()->attributesAt(0), styled);
    EXPECT_EQ(field.styledText(), QString("1,85"));

    // Clearing shows in two ways: text() is empty, while styledText() reports that there is no
    // text at all.
    field.setStyledText(std::nullopt);
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(field.styledText(), std::nullopt);
}

TEST_F(AttributedTextTest, ColoursFollowTheAppearance) {
    // The same resource is nearly black blue in light and white in dark, and passing the
    // appearance avoids switching the current one.
    EXPECT_EQ(ResourceLookup::color(R::color::content_Reverse1(), Appearance::light), QColor("#0A1B3D"));
    EXPECT_EQ(ResourceLookup::color(R::color::content_Reverse1(), Appearance::dark), QColor("#FFFFFF"));
    // A name the bundle does not have gives an empty optional and no substitute colour.
    EXPECT_EQ(ResourceLookup::color(ColorResource{&R::hostingBundle(), "content_Missing"}), std::nullopt);
    EXPECT_EQ(ResourceLookup::fontAndColor(ZNTTextStyle::m_20_semibold_black).second, QColor(Qt::black));
}

}  // namespace
}  // namespace quorva
