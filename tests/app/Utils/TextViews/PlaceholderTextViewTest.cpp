/*
 * Checks that a text input shows its placeholder exactly while it is empty, and that typed or
 * assigned text lands on the same pixels the placeholder occupied. The fixture holds one input in
 * the light appearance; tests drive it with key events and setters, then inspect the placeholder
 * sub-view or compare rendered images. Named styles and appearance changes are checked on both the
 * input and the sub-view. Several tests walk through a list of steps on the same widget, so a step
 * starts from the state its predecessor left.
 */
#include "app/Utils/TextViews/PlaceholderTextView.h"

#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/Appearance.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QImage>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quorva {
namespace {

// Member order matters here: m_application is initialised before input, because a QWidget needs an
// existing QApplication. The constructor body runs after both.
class PlaceholderTextViewTest : public ::testing::Test {
protected:
    PlaceholderTextViewTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        input.resize(300, 120);
        input.setPlaceholder(QString("Votre message"));
    }
    // The appearance is shared state outside the fixture, so it goes back to light even when a
    // test stops in the middle of a switch.
    ~PlaceholderTextViewTest() override { setCurrentAppearance(Appearance::light); }

    // Where the glyphs are drawn: the box of the pixels that differ from the background.
    static QRect inkBox(const QImage& image) {
        // The bottom-right pixel serves as the background sample, so the text under test must not
        // reach that corner.
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        // Starts as a null rectangle, which a union ignores, so the box begins at the first inked
        // pixel. Ink at (10, 8) and (12, 9) gives a box 3 wide and 2 high; an image of one colour
        // leaves it empty.
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }
    // grab() paints child widgets too, so the placeholder sub-view is included. The fixed format
    // lets two renderings be compared directly as images.
    QImage rendered() { return input.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The comma expression runs the setup call and yields true, which lets it take place during
    // member initialisation.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    PlaceholderTextView input;
};

TEST_F(PlaceholderTextViewTest, Walk_PlaceholderShowsExactlyWhileTheTextIsEmpty) {
    input.show();
    struct Step {
        const char* name;
        std::function<void()> act;
        bool shown;
    };
    // The steps build on each other: "B" and "onjour" make seven letters, which is why seven
    // backspaces empty the input. Clearing an input that is already empty and giving it focus must
    // both leave the placeholder up.
    const Step steps[] = {
        {"empty at first", [] {}, true},
        {"a letter typed", [&] { QTest::keyClicks(&input, "B"); }, false},
        {"more typed", [&] { QTest::keyClicks(&input, "onjour"); }, false},
        {"all erased with backspace", [&] { for (int i = 0; i < 7; ++i) QTest::keyClick(&input, Qt::Key_Backspace); }, true},
        {"text set from code", [&] { input.setPlainText("Salut"); }, false},
        {"text cleared from code", [&] { input.setPlainText(""); }, true},
        {"cleared again", [&] { input.clear(); }, true},
        {"focus while empty", [&] { input.setFocus(); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(input.isPlaceholderShown(), step.shown);
        // isVisible() is true only when the ancestors are shown as well, hence the show() before
        // the walk.
        EXPECT_EQ(input.placeholderSubView()->isVisible(), step.shown);
    }
    EXPECT_EQ(input.placeholderSubView()->toPlainText(), "Votre message");
    // Clicks on the placeholder have to fall through to the input beneath it.
    EXPECT_TRUE(input.placeholderSubView()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(input.placeholderSubView()->isReadOnly());
}

TEST_F(PlaceholderTextViewTest, TextSetFromCodeOrTyped_IsDrawnWhereThePlaceholderWas_AsFontAlignmentAndInsetsChange) {
    // The same look for both, and no caret: the two renderings then differ only by position.
    input.setStyle("m_14_medium_darkblue");
    input.setPlaceholderStyle("m_14_medium_darkblue");
    input.setCursorWidth(0);
    input.show();
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes accumulate: the right-aligned step still uses the 22 point font, and the resized
    // one also carries the inset and the line padding.
    const Change changes[] = {
        {"as created", [] {}},
        {"larger font", [&] { input.setFont(QFont(input.font().family(), 22)); }},
        {"centred", [&] { input.setTextAlignment(Qt::AlignHCenter); }},
        {"right aligned", [&] { input.setTextAlignment(Qt::AlignRight); }},
        {"container inset", [&] { input.setTextContainerInset(QMargins(16, 20, 10, 4)); }},
        {"line padding", [&] { input.setLineFragmentPadding(12); }},
        {"resized", [&] { input.resize(260, 200); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        ASSERT_TRUE(input.isPlaceholderShown());
        const QImage placeholder = rendered();
        const QRect placeholderBox = inkBox(placeholder);
        // Two empty boxes would compare equal, so without this stop the position checks could pass
        // with nothing drawn.
        ASSERT_FALSE(placeholderBox.isEmpty()) << "the placeholder is drawn";

        input.setPlainText("Votre message");
        EXPECT_FALSE(input.isPlaceholderShown());
        EXPECT_EQ(inkBox(rendered()), placeholderBox) << "set from code";
        // The box pins down the position first, which gives a readable failure; the whole image
        // then has to match pixel for pixel.
        EXPECT_EQ(rendered(), placeholder) << "set from code";

        // Text is entered a second time through key events, because typing into a cleared document
        // is a different path from replacing its contents.
        input.clear();
        QTest::keyClicks(&input, "Votre message");
        EXPECT_EQ(inkBox(rendered()), placeholderBox) << "typed";
        // Leaves the input empty, as the placeholder assertion at the start of the next change
        // requires.
        input.setPlainText("");
    }
}

TEST_F(PlaceholderTextViewTest, StylesByName_UnknownNamesClearTheStyleButKeepTheLook_NonePlaceholderKeepsTheText) {
    EXPECT_EQ(input.placeholderSubView()->palette().color(QPalette::Text), QColor(170, 170, 170)) << "light grey by default";
    EXPECT_EQ(input.placeholderSubView()->font(), input.font());

    input.setStyle("m_14_medium_darkblue");
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_14_medium_darkblue);
    EXPECT_EQ(input.style(), std::optional<std::string>("m_14_medium_darkblue"));
    EXPECT_EQ(input.font(), *font);
    EXPECT_EQ(input.palette().color(QPalette::Text), *color);
    EXPECT_EQ(input.placeholderSubView()->font(), *font) << "the font reaches the placeholder";

    input.setPlaceholderStyle("m_14_semibold_textternary");
    const auto placeholderLook = ResourceLookup::fontAndColor(ZNTTextStyle::m_14_semibold_textternary);
    EXPECT_EQ(input.placeholderStyle(), std::optional<std::string>("m_14_semibold_textternary"));
    EXPECT_EQ(input.placeholderSubView()->font(), *placeholderLook.first);
    EXPECT_EQ(input.placeholderSubView()->palette().color(QPalette::Text), *placeholderLook.second);

    // Covers both ways of having no style: a name that matches nothing, and no name at all. The
    // getters report nullopt in either case, while font and colours stay as the last known style
    // set them.
    for (const std::optional<std::string>& unknown : {std::optional<std::string>("m_99_nothing"), std::optional<std::string>()}) {
        SCOPED_TRACE(unknown.value_or("none"));
        input.setStyle(unknown);
        input.setPlaceholderStyle(unknown);
        EXPECT_EQ(input.style(), std::nullopt);
        EXPECT_EQ(input.placeholderStyle(), std::nullopt);
        EXPECT_EQ(input.font(), *font) << "the look already applied stays";
        EXPECT_EQ(input.palette().color(QPalette::Text), *color);
        EXPECT_EQ(input.placeholderSubView()->palette().color(QPalette::Text), *placeholderLook.second);
    }

    // Only the stored value goes away; the sub-view goes on holding the earlier text.
    input.setPlaceholder(std::nullopt);
    EXPECT_EQ(input.placeholder(), std::nullopt);
    EXPECT_EQ(input.placeholderSubView()->toPlainText(), "Votre message");
}

TEST_F(PlaceholderTextViewTest, AnAppearanceChangeTakesTheStyleAndBackgroundColoursAgain) {
    input.setStyle("m_14_medium_darkblue");
    input.setPlaceholderStyle("m_14_semibold_textternary");
    for (const Appearance appearance : {Appearance::dark, Appearance::light}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        // Expected colours are looked up for the appearance passed in explicitly, so a widget that
        // kept its old palette fails wherever the two appearances differ.
        switchAppearance(appearance);
        EXPECT_EQ(input.palette().color(QPalette::Text),
                  *ResourceLookup::fontAndColor(ZNTTextStyle::m_14_medium_darkblue, appearance).second);
        EXPECT_EQ(input.palette().color(QPalette::Base), *ResourceLookup::color(R::color::background_Primary(), appearance));
        EXPECT_EQ(input.placeholderSubView()->palette().color(QPalette::Text),
                  *ResourceLookup::fontAndColor(ZNTTextStyle::m_14_semibold_textternary, appearance).second);
        // The font is looked up without an appearance: only the colours are expected to depend on
        // it.
        EXPECT_EQ(input.placeholderSubView()->font(),
                  *ResourceLookup::fontAndColor(ZNTTextStyle::m_14_semibold_textternary).first);
    }
}

}  // namespace
}  // namespace quorva
