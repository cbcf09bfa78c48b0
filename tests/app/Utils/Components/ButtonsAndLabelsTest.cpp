/*
 * Checks the app's buttons and labels one behaviour at a time, partly through their getters and
 * partly by grabbing a picture and looking for ink or colours. Buttons are checked for titles,
 * state colours, images and touch areas; labels for cutting, restyling, wrapping, links and
 * shrinking text. Most tests set the appearance directly and read or refresh the widget
 * themselves, while the filter button test switches it under a visible screen. The fixture starts
 * each test in light and puts light back afterwards, since the appearance is shared by the
 * process.
 */
#include "app/Utils/Buttons/FilterButton.h"
#include "app/Utils/Buttons/FlatFilterButton.h"
#include "app/Utils/Buttons/LargeAreaButton.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/AdjustedFontSizeLabel.h"
#include "app/Utils/Labels/RichTextLabel.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/Support/TextClick.h"
#include "tests/designsystem/DesignSystemTestSupport.h"
#include "designsystem/ZNTFontRegistry.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quorva {
namespace {

class ButtonsAndLabelsTest : public ::testing::Test {
protected:
    ButtonsAndLabelsTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
    }
    ~ButtonsAndLabelsTest() override { setCurrentAppearance(Appearance::light); }
    // Looks the colour up for the appearance current at the call, so an expected value taken
    // before a change of appearance is out of date after it. The resource must exist, as the
    // result is dereferenced unchecked.
    static QColor color(const ColorResource& resource) { return *ResourceLookup::color(resource); }
};

TEST_F(ButtonsAndLabelsTest, TwoStateButtons_ShowTitlesInCapitals) {
    PrimaryButton primary;
    primary.setTitle(QString("réessayer"));
    // title() gives back the capitals and not the text passed in, and the accent survives.
    EXPECT_EQ(primary.title(), "RÉESSAYER");
    SecondaryButton secondary;
    secondary.setTitle(QString("fermer"));
    EXPECT_EQ(secondary.title(), "FERMER");
    // Clearing the title must give no title, not an empty one.
    secondary.setTitle(std::nullopt);
    EXPECT_EQ(secondary.title(), std::nullopt);
    EXPECT_EQ(primary.titleColor(ControlState::normal), ResourceLookup::fontAndColor(ZNTTextStyle::m_14_extrabold_white).second);
}

TEST_F(ButtonsAndLabelsTest, PrimaryButton_HighlightFollowsTheAppearance_GradientAtItsCreationSize) {
    PrimaryButton button(QRect(0, 0, 200, 48));
    auto highlighted = backgroundImage(button, ControlState::highlighted);
    ASSERT_TRUE(highlighted);
    EXPECT_EQ(highlighted->pixelColor(100, 24), color(R::color::background_Gradient2_start()));
    const auto normal = backgroundImage(button, ControlState::normal);
    ASSERT_TRUE(normal);
    // The normal background is drawn at the size given to the constructor; no resize or layout
    // takes place here.
    EXPECT_EQ(normal->size(), QSize(200, 48));

    setCurrentAppearance(Appearance::dark);
    // Setting the appearance alone does not redraw this button's images, so the test asks for it
    // before reading the highlighted one again.
    button.applyBackground();
    highlighted = backgroundImage(button, ControlState::highlighted);
    EXPECT_EQ(highlighted->pixelColor(100, 24), *ResourceLookup::color(R::color::background_Disabled()));
}

TEST_F(ButtonsAndLabelsTest, SecondaryButton_SwitchesBetweenFilledAndOutlined) {
    SecondaryButton button;
    EXPECT_EQ(button.backgroundColor(), color(R::color::background_Reverse()));
    EXPECT_EQ(button.borderWidth(), 0);
    button.setHasBorder(true);
    // Outlined means no fill at all, hence an empty value and not a transparent colour.
    EXPECT_EQ(button.backgroundColor(), std::nullopt);
    EXPECT_EQ(button.borderWidth(), 2);
    EXPECT_EQ(button.borderColor(), color(R::color::content_Primary_ZNT()));
}

TEST_F(ButtonsAndLabelsTest, LargeAreaButton_TouchAreaReachesSixteenPointsOutside) {
    LargeAreaButton button;
    button.resize(24, 24);
    EXPECT_TRUE(button.pointInside(QPoint(-10, 12)));
    // The frame covers 0 to 23, so with 16 points around it the area runs from -16 to 39. This is
    // its last corner point, and -17 below is the first column outside.
    EXPECT_TRUE(button.pointInside(QPoint(24 + 16 - 1, 24 + 16 - 1)));
    EXPECT_FALSE(button.pointInside(QPoint(-17, 12)));
    EXPECT_FALSE(button.pointInside(QPoint(12, 24 + 17)));
}

// Qt hands a click to the widget under it: the parent, for a point beside the button.
TEST_F(ButtonsAndLabelsTest, LargeAreaButton_AClickBesideItsFrameReachesIt) {
    QWidget screen;
    screen.resize(200, 200);
    auto* button = new LargeAreaButton(&screen);
    button->setGeometry(80, 80, 24, 24);
    screen.show();
    int taps = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++taps; });
    // Points are in window coordinates and the button covers 80 to 103. With the margin that makes
    // 64 to 119, so 119 still counts while 63 and 121 do not.
    const struct {
        const char* name;
        QPoint at;
        int taps;
    } cases[] = {
        {"inside", {92, 92}, 1},
        {"10 left", {70, 92}, 1},
        {"10 above", {92, 70}, 1},
        {"16 right", {104 + 15, 92}, 1},
        {"17 left", {80 - 17, 92}, 0},
        {"17 below", {92, 104 + 17}, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Reset for each row, so that its count is its own.
        taps = 0;
        // Sent to the window and not to the button, so the click takes the same route as a real
        // one beside the frame.
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, row.at);
        EXPECT_EQ(taps, row.taps);
    }
    // A press in the margin and a release far away is no tap, as on the button itself.
    taps = 0;
    QTest::mousePress(screen.windowHandle(), Qt::LeftButton, {}, QPoint(70, 92));
    QTest::mouseRelease(screen.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(taps, 0);
    // The button must also let go of its pressed state, or it would stay drawn as pressed after
    // the release elsewhere.
    EXPECT_FALSE(button->isDown());
}

TEST_F(ButtonsAndLabelsTest, FlatFilterButton_PressedTakesTheHighlightColour) {
    FlatFilterButton plain;
    plain.configure("Compétitions", std::nullopt);
    EXPECT_EQ(plain.titleColor(ControlState::highlighted), color(R::color::background_Going()));
    // Without an icon there must be no highlighted image either.
    EXPECT_EQ(plain.image(ControlState::highlighted), std::nullopt);

    FlatFilterButton withIcon;
    QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::black);
    withIcon.configure("Compétitions", icon);
    const auto pressed = withIcon.image(ControlState::highlighted);
    ASSERT_TRUE(pressed);
    // The black icon comes back in the highlight colour. Only red, green and blue are compared.
    EXPECT_EQ(pressed->pixelColor(8, 8).rgb(), color(R::color::background_Going()).rgb());
    EXPECT_EQ(withIcon.titleColor(ControlState::highlighted), color(R::color::background_Going()));
    EXPECT_FALSE(withIcon.adjustsImageWhenHighlighted);
}

TEST_F(ButtonsAndLabelsTest, ZNTLabelCutToOneLine_KeepsItsTextPaintsAnEllipsisAndLetsTheLayoutNarrowIt) {
    ZNTLabel label(ZNTDesignSystem::ZNTTextStyle2::text_bold_14, QColor(Qt::black), false);
    const QString whole = QStringLiteral("Milwaukee Bucks - Boston Celtics");
    label.setText(whole);
    label.setElidesToOneLine(true);
    label.setAutoFillBackground(true);
    label.setStyleSheet(QStringLiteral("background: white"));
    // Measured on the full text with the label's own font, so the widths below follow from
    // whichever font is loaded.
    const int wholeWidth = label.fontMetrics().horizontalAdvance(whole);
    EXPECT_LT(label.minimumSizeHint().width(), wholeWidth / 4) << "a row narrower than the name can still lay it out";
    // Half the needed width forces a cut, while text() must still return the whole name.
    label.resize(wholeWidth / 2, label.sizeHint().height());
    EXPECT_EQ(label.text(), whole);
    EXPECT_FALSE(label.wordWrap());

    // Painted: ink up to the right edge's ellipsis, on one line only.
    const QImage painted = label.grab().toImage();
    // Start values lie outside the picture on the far side, so the first dark pixel replaces them.
    // If none is found, inkBottom stays -1 and the assertion below stops the test.
    int inkTop = painted.height(), inkBottom = -1, inkRight = -1;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            // The background is white and the text black, so mid-grey separates ink from faint
            // smoothing at the glyph edges.
            if (painted.pixelColor(x, y).lightness() < 128) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
                inkRight = std::max(inkRight, x);
            }
        }
    }
    ASSERT_GE(inkBottom, 0) << "some text is painted";
    EXPECT_LE(inkBottom - inkTop, label.fontMetrics().height()) << "one line";
    EXPECT_GT(inkRight, painted.width() / 2) << "the cut text fills the width";
}

TEST_F(ButtonsAndLabelsTest, ZNTLabelStyleName_DesignSystemFirst_ThenApp_ElseNone) {
    struct Case {
        const char* name;
        // The two flags stand for textStyle() and textStyle2(); no row expects both, since setting
        // one kind of style must clear the other.
        bool hasStyle;
        bool hasStyle2;
    };
    for (const Case& c : {Case{"text_bold_14", false, true}, Case{"m_14_bold_white", true, false},
                          Case{"not_a_style", false, false}}) {
        SCOPED_TRACE(c.name);
        ZNTLabel label;
        // A valid style goes in first. Otherwise the row with the unknown name could not tell a
        // cleared style from one that was never set.
        label.setStyle(std::string("m_12_medium_darkblue"));
        label.setStyle(std::string(c.name));
        EXPECT_EQ(label.textStyle().has_value(), c.hasStyle);
        EXPECT_EQ(label.textStyle2().has_value(), c.hasStyle2);
    }
    ZNTLabel label;
    label.setStyle(std::string("text_bold_14"));
    EXPECT_EQ(label.font(), ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_bold_14));
}

TEST_F(ButtonsAndLabelsTest, ZNTLabel_RestylesShownTextAndReadsBackCharactersOnly) {
    ZNTLabel label;
    label.setTextAlignment(Qt::AlignRight);
    label.setTextStyle(ZNTTextStyle::m_14_bold_white);
    label.setText(QString("Cote 1,85"));
    // The text is already there, so the new style must be applied to it and not just kept for the
    // next setText. The alignment set at the start must survive this.
    label.setTextStyle(ZNTTextStyle::f_14_black_darkblue);
    ASSERT_TRUE(label.attributedText());
    const auto attributes = label.attributedText()->attributesAt(0);
    EXPECT_EQ(attributes.foregroundColor, ResourceLookup::fontAndColor(ZNTTextStyle::f_14_black_darkblue).second);
    EXPECT_EQ(attributes.paragraphAlignment, Qt::AlignRight);
    EXPECT_EQ(label.text(), "Cote 1,85");
    // Removing the style keeps the characters; only clearing the text itself, below, makes text()
    // empty.
    label.setTextStyle(std::nullopt);
    EXPECT_EQ(label.text(), "Cote 1,85");
    label.setText(std::nullopt);
    EXPECT_EQ(label.text(), std::nullopt);
}

// The columns where each pixel row of the picture has ink (darker than mid-grey), per row.
std::vector<std::vector<int>> inkColumns(const QImage& picture) {
    // One entry per pixel row, left empty where the row is blank. Columns are added from left to
    // right, so the front of an entry is its leftmost ink, which the caller relies on.
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y).lightness() < 128) rows[static_cast<std::size_t>(y)].push_back(x);
        }
    }
    return rows;
}

// A label whose whole text carries one set of attributes shows all of them, as a label of
// several runs does: an underline draws a line across the text, a hanging indent starts the
// wrapped lines further in than the first.
TEST_F(ButtonsAndLabelsTest, ZNTLabel_OneRunOverTheWholeText_ShowsItsUnderlineAndIndent) {
    struct Case {
        const char* name;
        TextAttributes extra;
        bool underlined;
        // How much further in than the first line the wrapped lines start, in pixels.
        int wrappedLinesIndent;
    };
    TextAttributes underline;
    underline.underlineStyle = 1;
    TextAttributes hanging;
    hanging.headIndent = 10;
    TextAttributes plain;
    QFont font = ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_medium_12);
    for (const Case& c : {Case{"underline", underline, true, 0}, Case{"hanging indent", hanging, false, 10},
                          Case{"font and colour only", plain, false, 0}}) {
        SCOPED_TRACE(c.name);
        // Font, colour and alignment are the same in each row, so a difference in the picture
        // comes from the extra attribute.
        TextAttributes attributes = c.extra;
        attributes.font = font;
        attributes.foregroundColor = QColor(Qt::black);
        attributes.paragraphAlignment = Qt::AlignLeft;
        ZNTLabel label;
        label.setWordWrap(true);
        label.setAttributedText(AttributedString(
            QStringLiteral("-  Les gains sont versés sur le compte du joueur dans les meilleurs délais possibles"), attributes));
        label.setStyleSheet(QStringLiteral("background: white"));
        // The height comes from the label itself, so all wrapped lines fit in the picture.
        label.resize(200, label.heightForWidth(200));
        const auto rows = inkColumns(label.grab().toImage());

        // The left edge of each line of text (rows of ink separated by blank rows), and the
        // widest run of ink across one row.
        std::vector<int> lineStarts;
        int widestRow = 0;
        bool inLine = false;
        for (const auto& row : rows) {
            // A row with ink after a blank one opens a new line of text; further rows only move
            // its left edge outwards. For a blank row, then rows starting at 12 and at 10, then
            // another blank one, this gives one line starting at 10.
            if (!row.empty() && !inLine) lineStarts.push_back(row.front());
            if (!row.empty() && inLine) lineStarts.back() = std::min(lineStarts.back(), row.front());
            inLine = !row.empty();
            widestRow = std::max(widestRow, static_cast<int>(row.size()));
        }
        ASSERT_GE(lineStarts.size(), 2u) << "the text wraps";
        // Glyph strokes ink only part of a row, while an underline fills it. More than 120 of the
        // 200 columns is taken as the mark of an underline, and the other two rows must stay at or
        // below it.
        EXPECT_EQ(widestRow > 120, c.underlined) << "a row inked across most of the text is an underline";
        for (std::size_t line = 1; line < lineStarts.size(); ++line) {
            // Two pixels are allowed because letters leave different gaps at their left side, so
            // even lines without an indent do not start on exactly the same column.
            EXPECT_NEAR(lineStarts[line] - lineStarts.front(), c.wrappedLinesIndent, 2) << "line " << line;
        }
    }
}

struct RecordingDelegate final : AdjustedFontSizeLabelDelegate {
    // Sizes are kept in the order reported, and an empty list means the label had nothing to
    // report.
    std::vector<double> sizes;
    void adjustedFontSizeLabel(AdjustedFontSizeLabel&, double size) override { sizes.push_back(size); }
};

// A wrapped label keeps its last heights; whatever changes what the text needs, through the
// label or through plain QLabel calls, gives the height a fresh label gives.
TEST_F(ButtonsAndLabelsTest, ZNTLabel_WrappedHeightFollowsEveryChangeOfWhatItDependsOn) {
    ZNTLabel label(ZNTDesignSystem::ZNTTextStyle2::text_medium_12, std::nullopt, false);
    label.setText(QString("Paris Saint-Germain - Olympique de Marseille"));
    // Builds a plain QLabel with the same settings and asks it for the height. It has no history,
    // so it serves as the reference. A new property that affects wrapping has to be copied here
    // too.
    const auto freshHeight = [&](int width) {
        QLabel fresh;
        fresh.setWordWrap(label.wordWrap());
        fresh.setFont(label.font());
        fresh.setTextFormat(label.textFormat());
        fresh.setContentsMargins(label.contentsMargins());
        fresh.setMargin(label.margin());
        fresh.setIndent(label.indent());
        fresh.setAlignment(label.alignment());
        // Takes the text as the base class holds it, since the label's own text() returns
        // characters only and would lose any formatting.
        fresh.setText(label.QLabel::text());
        return fresh.heightForWidth(width);
    };
    // The changes add up: each row acts on the label as the earlier ones left it, so the indent is
    // tested with the larger font and the margins in place. The first row changes nothing and
    // checks the starting state. The cast to QLabel bypasses the label's own setText, which is not
    // virtual in the base class.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"text through the base class", [&] { static_cast<QLabel&>(label).setText("Lyon - Nice, Ligue 1, journée 17, coup d'envoi 21h"); }},
        {"font", [&] { QFont font = label.font(); font.setPointSize(font.pointSize() * 2); label.setFont(font); }},
        {"contents margins", [&] { label.setContentsMargins(10, 4, 30, 4); }},
        {"indent", [&] { label.setIndent(24); }},
        {"short text", [&] { label.setText(QString("PSG")); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // The first 60 would reveal a height left over from before the change; the second, after
        // 120, asks again for a width already answered.
        for (const int width : {60, 120, 60, 300}) {
            EXPECT_EQ(label.heightForWidth(width), freshHeight(width)) << width;
        }
    }
}

// A row under a label: counts the clicks that reach it.
class TappedRow final : public QWidget {
public:
    int taps = 0;

protected:
    // Accepting the press stops it here; by default a widget ignores it and Qt passes it on to the
    // parent.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // A release of the left button counts as one tap, and other buttons add nothing.
    void mouseReleaseEvent(QMouseEvent* event) override { taps += event->button() == Qt::LeftButton ? 1 : 0; }
};

TEST_F(ButtonsAndLabelsTest, RichTextLabels_LeaveATapOnTheirTextToTheRowUnder_UnlessTheyHoldALink) {
    // Two styles give the text two runs, so the label must show formatted text and not a plain
    // string.
    const auto twoStyles = [] {
        AttributedString text = styledText(QStringLiteral("Cote "), ZNTTextStyle::f_14_black_green);
        text.append(styledText(QStringLiteral("boostée"), ZNTTextStyle::f_14_black_white));
        return text;
    };
    struct Case {
        const char* name;
        // The label is made as a child of the row, which owns it and receives the mouse events
        // that the label ignores.
        std::function<QLabel*(QWidget*)> make;
        int taps;
    };
    // The expected count is 1 where the label holds no link and 0 where it does: the label must
    // then keep the click, or following a link would also tap the row.
    const std::vector<Case> cases = {
        {"html", [](QWidget* row) {
             auto* label = new QLabel(row);
             RichTextLabel::setHtml(*label, QStringLiteral("<b>Paris</b> <i>Lyon</i>"));
             return label;
         }, 1},
        {"app label in two styles", [&](QWidget* row) {
             auto* label = new ZNTLabel(row);
             label->setAttributedText(twoStyles());
             return label;
         }, 1},
        {"app label with a link", [&](QWidget* row) {
             auto* label = new ZNTLabel(row);
             label->setAttributedText(twoStyles().withLink(QStringLiteral("Cote"), QUrl(QStringLiteral("https://example.org"))));
             return label;
         }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TappedRow row;
        row.resize(320, 48);
        QLabel* label = c.make(&row);
        label->setGeometry(16, 0, 288, 48);
        row.show();
        // The click needs a window that is really on screen, so the test stops here if it never
        // appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
        testsupport::clickText(*label);
        EXPECT_EQ(row.taps, c.taps);
    }
}

TEST_F(ButtonsAndLabelsTest, AdjustedFontSizeLabel_ReportsTheShrunkSize_NeverBelowHalf) {
    RecordingDelegate delegate;
    AdjustedFontSizeLabel label;
    QFont font = label.font();
    // A round size of 20 makes the expected sizes easy to follow: half is 10 and seven tenths is
    // 14.
    font.setPixelSize(20);
    label.setFont(font);
    label.setText("Gain potentiel 1 234,50 €");
    label.setDelegate(&delegate);
    const double natural = QFontMetricsF(font).horizontalAdvance(label.text());

    label.resize(static_cast<int>(natural) + 10, 30);
    // Called by hand after each resize, so the size is worked out at once and without an event
    // loop.
    label.layoutSubviews();
    EXPECT_EQ(label.adjustedFontSize(), 20);
    // The text fits with 10 to spare, so nothing shrinks and the delegate must not be told.
    EXPECT_TRUE(delegate.sizes.empty());

    label.resize(static_cast<int>(natural * 0.7), 30);
    label.layoutSubviews();
    ASSERT_EQ(delegate.sizes.size(), 1u);
    // The size follows the width: 0.7 of the natural width gives 0.7 * 20 = 14. The tolerance
    // covers the fraction lost when the width is cut to a whole number.
    EXPECT_NEAR(delegate.sizes.back(), 14, 0.1);

    label.resize(static_cast<int>(natural * 0.2), 30);
    label.layoutSubviews();
    // In proportion, a fifth of the width would ask for 4, but the size stops at half of 20.
    EXPECT_EQ(delegate.sizes.back(), 10);
}

TEST_F(ButtonsAndLabelsTest, FilterButton_SelectionSwapsTitleAndBackground_DrawnAtTheLaidOutSizeInEachAppearance) {
    QWidget screen;
    screen.resize(300, 100);
    auto* button = new FilterButton(&screen);
    button->setTitle(QString("Date"));
    QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A colour that none of the expected titles or backgrounds is meant to have, so the icon can
    // be found in the picture.
    icon.fill(Qt::magenta);
    button->setImage(icon);
    button->setGeometry(20, 20, 120, 36);  // laid out after it was built
    screen.show();
    struct Case {
        Appearance appearance;
        bool selected;
        const ColorResource& title;
        const ColorResource& background;
    };
    // White would not be legible on the dark appearance's light blue: night there.
    const Case cases[] = {
        {Appearance::light, false, R::color::content_Primary_ZNT(), R::color::background_Reverse()},
        {Appearance::light, true, R::color::content_White(), R::color::content_Primary_ZNT()},
        {Appearance::dark, false, R::color::content_Primary_ZNT(), R::color::background_Reverse()},
        {Appearance::dark, true, R::color::content_Night(), R::color::content_Primary_ZNT()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appearance == Appearance::dark ? "dark" : "light") + (c.selected ? " selected" : ""));
        switchAppearance(c.appearance);
        button->setSelected(c.selected);
        const QImage shown = button->grab().toImage();
        // The button was built before it got its geometry, so a background fixed at the creation
        // size would show up in these checks.
        EXPECT_EQ(shown.size(), QSize(120, 36));
        EXPECT_TRUE(test::near(shown.pixelColor(8, 18), color(c.background))) << "background at the laid-out size";
        // Searches the left half only, from column 0 to 59, since the title lies there and the
        // icon beyond it.
        EXPECT_TRUE(test::shows(shown.copy(0, 0, 60, 36), color(c.title)));
        // The icon sits to the right of the title.
        int firstIconColumn = -1;
        // Walks along the middle row and stops at the first column of the icon; -1 means it was
        // not found and fails the check below. The match is exact, so the icon must keep its own
        // colour in both states.
        for (int x = 0; x < shown.width() && firstIconColumn < 0; ++x) {
            if (shown.pixelColor(x, 18) == QColor(Qt::magenta)) firstIconColumn = x;
        }
        EXPECT_GT(firstIconColumn, 60);
        // The shadow is looked up again in each pass, so it has to follow the appearance as well.
        EXPECT_EQ(button->shadow().color, ResourceLookup::color(R::color::Shadow()));
    }
    // The last row of the table leaves the button selected, which this line depends on: with an
    // unselected button the first condition would be false and no click would happen. As it is,
    // the click runs and the check fails if it changed the selection.
    EXPECT_FALSE(button->isSelected() && (button->click(), !button->isSelected())) << "a tap leaves the selection to the screen";
}

}  // namespace
}  // namespace quorva
