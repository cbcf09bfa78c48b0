/*
 * Checks a tab row by clicking it, driving it from code and sampling the pixels it paints. The
 * fixture owns one control of 390 by 48 and logs the selected index whenever valueChanged fires,
 * which lets a test tell a tap, which reports, from selectTab and setTabs, which stay silent.
 * Tests build tabs with titled() and find the buttons again by the identifiers it generates. The
 * current appearance and the animation switch are shared by the whole process, so each test sets
 * them and light is put back at the end. Replaced widgets are counted after flushDeletes().
 */
#include "app/Utils/PageViewController/TabsSegmentedControl.h"

#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/BadgeView.h"
#include "app/Utils/Views/DividerLine.h"

#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Identifiers are numbered from zero by position, whatever the titles: titled({"A", "B"}) gives
// tab.0 and tab.1. A second call starts at tab.0 again, so after a rebuild the same identifier
// names a new button.
std::vector<TabUIModel> titled(std::initializer_list<const char*> titles) {
    std::vector<TabUIModel> tabs;
    int i = 0;
    for (const char* title : titles) tabs.push_back({title, std::nullopt, "tab." + std::to_string(i++)});
    return tabs;
}

// Solid black, so any other colour found in the drawn image must come from the button's tinting.
QImage square() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

// Members are built in declaration order and before the constructor body, so the control already
// exists when the body sets the appearance. It is still built in light, because the destructor of
// the previous test puts light back.
class TabsSegmentedControlTest : public ::testing::Test {
protected:
    TabsSegmentedControlTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        // The tests read the selection and the scroll offset right after a call, without running
        // the event loop, so changes must not be spread over an animation.
        platform::ui::Animations::setEnabled(false);
        // The lambda runs directly inside the emit and reads the index at that moment. A signal
        // sent before the index changed would therefore log the old index and fail the tests.
        QObject::connect(&control, &TabsSegmentedControl::valueChanged,
                         [this] { events.push_back(control.selectedTabIndex()); });
        control.resize(390, 48);
    }
    ~TabsSegmentedControlTest() override { setCurrentAppearance(Appearance::light); }

    TabButton* tab(const std::string& id) { return platform::ui::findByAccessibilityIdentifier<TabButton>(&control, id); }
    // One flag per button in tab order. Before the first setTabs, tabs() holds no value and the
    // result is an empty vector. value_or returns a vector by value, which the range loop keeps
    // alive until it ends.
    std::vector<bool> selection() const {
        std::vector<bool> selected;
        for (const TabButton* button : control.tabs().value_or(std::vector<TabButton*>{})) selected.push_back(button->isSelected());
        return selected;
    }
    // Adds one for each direct child that is a BadgeView. A badge that waits for its deferred
    // deletion is still a child, so call flushDeletes() before counting after a removal.
    static int badges(const QWidget& button) {
        int count = 0;
        for (const QObject* child : button.children()) count += dynamic_cast<const BadgeView*>(child) != nullptr;
        return count;
    }
    // Objects released with deleteLater() normally go when control returns to the event loop,
    // which these tests do not run. Sending the pending DeferredDelete events for a null receiver
    // destroys them now, for all objects.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The comma expression calls ensureApplication() for its effect and stores true. It must stay
    // declared above the control, since a QWidget cannot be built before the application object
    // exists.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    TabsSegmentedControl control;
    // The selected index as each valueChanged found it.
    std::vector<int> events;
};

// setTabs leaves tab 0 selected, so the first tap changes nothing. The log then goes from empty to
// {2}, stays there on the repeated tap, and becomes {2, 1}.
TEST_F(TabsSegmentedControlTest, Walk_TapOnAnotherTabSelectsItAndReportsOnce_TapOnTheSelectedTabReportsNothing) {
    control.setTabs(titled({"Mon panier", "Mes codes", "Mes paris"}), false);
    control.show();
    ASSERT_NE(tab("tab.2"), nullptr);

    QTest::mouseClick(tab("tab.0"), Qt::LeftButton);
    EXPECT_TRUE(events.empty()) << "the selected tab was tapped";

    QTest::mouseClick(tab("tab.2"), Qt::LeftButton);
    EXPECT_EQ(events, std::vector<int>{2}) << "one event, sent after the index changed";
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));

    QTest::mouseClick(tab("tab.2"), Qt::LeftButton);
    QTest::mouseClick(tab("tab.1"), Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<int>{2, 1}));
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, false}));

    // A press that leaves the tab before it ends selects nothing.
    QTest::mousePress(tab("tab.0"), Qt::LeftButton);
    // The point is in the button's own coordinates, so (-20, -20) lies outside it. The press alone
    // must not select: tab 1 stays selected and the log keeps its two entries.
    QTest::mouseRelease(tab("tab.0"), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(events, (std::vector<int>{2, 1}));
}

TEST_F(TabsSegmentedControlTest, SelectionFromCode_SendsNoEvent_AndIgnoresIndexesOutsideTheTabs) {
    // With no tabs even index 1 is out of range, so the index stays at its initial 0. tabs() still
    // has no value, which differs from the empty list that setTabs({}) leaves.
    control.selectTab(1);  // before any tabs
    EXPECT_EQ(control.selectedTabIndex(), 0);
    EXPECT_FALSE(control.tabs().has_value());

    control.setTabs(titled({"A", "B", "C"}), false);
    control.selectTab(2);
    EXPECT_EQ(control.selectedTabIndex(), 2);
    // Three tabs make 0 to 2 valid. The values cover one below the range, the first index past its
    // end and one far beyond; each must leave both the index and the button states as they were.
    for (int outside : {-1, 3, 42}) {
        SCOPED_TRACE(outside);
        control.selectTab(outside);
        EXPECT_EQ(control.selectedTabIndex(), 2);
        EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(TabsSegmentedControlTest, SetTabs_RebuildsAndSelectsTheFirstWithoutEvent_AnEmptyListKeepsTheIndex) {
    control.setTabs(titled({"A", "B", "C"}), false);
    control.show();
    control.selectTab(2);
    // The index was 2, which does not exist among two new tabs, so the rebuild has to go back to
    // 0. Passing true also asks for the scrollable form, whose buttons are compact.
    control.setTabs(titled({"D", "E"}), true);
    // Old buttons released for deferred deletion would remain children of the control, and
    // findChildren would count them with the two new ones.
    flushDeletes();
    EXPECT_EQ(control.selectedTabIndex(), 0);
    EXPECT_EQ(selection(), (std::vector<bool>{true, false}));
    EXPECT_EQ(control.findChildren<TabButton*>().size(), 2u) << "the old buttons are gone";
    EXPECT_EQ(tab("tab.1")->title(), QString("E"));
    EXPECT_EQ(tab("tab.1")->style(), TabButton::Style::compact);

    control.selectTab(1);
    // An empty list is still a list: tabs() has a value, an empty vector. The index keeps its 1
    // although no such tab exists, so code that uses the index must look at tabs() first.
    control.setTabs({}, false);
    flushDeletes();
    ASSERT_TRUE(control.tabs().has_value());
    EXPECT_TRUE(control.tabs()->empty());
    EXPECT_TRUE(control.findChildren<TabButton*>().isEmpty());
    EXPECT_EQ(control.selectedTabIndex(), 1) << "nothing to select: the index stays";
    EXPECT_EQ(control.scrollView(), nullptr) << "fixed mode drops the scroll view";
    EXPECT_TRUE(events.empty());
}

TEST_F(TabsSegmentedControlTest, Scrollable_SelectingFromCodeOrByTapBringsTheTabIntoView) {
    control.setTabs(titled({"Paris", "Infos", "Statistiques", "Compositions", "Classement", "Forum", "Direct"}), true);
    control.show();
    ASSERT_NE(control.scrollView(), nullptr);
    QScrollBar* bar = control.scrollView()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "seven natural-width tabs must not fit in 390 points";
    // A tab counts as visible when its whole width lies between the scroll offset and the offset
    // plus the viewport width. QRect::right() is left plus width minus one, hence the strict
    // comparison: at offset 0 with a viewport of 390, a tab at 300 that is 90 wide ends at 389 and
    // fits, while one 91 wide ends at 390 and does not.
    const auto visible = [&](const TabButton* button) {
        const QRect frame = button->geometry();
        return frame.left() >= bar->value() && frame.right() < bar->value() + control.scrollView()->viewport()->width();
    };
    EXPECT_EQ(bar->value(), 0);

    control.selectTab(6);
    EXPECT_TRUE(visible(tab("tab.6")));
    EXPECT_EQ(bar->value(), bar->maximum());

    // Returning to the first tab puts the offset back to 0, so the tap below starts from there and
    // not from the end that tab 6 left.
    control.selectTab(0);
    EXPECT_EQ(bar->value(), 0);
    QTest::mouseClick(tab("tab.4"), Qt::LeftButton, {}, QPoint(4, 10));
    EXPECT_EQ(events, std::vector<int>{4});
    EXPECT_TRUE(visible(tab("tab.4")));
    EXPECT_TRUE(events.size() == 1 && control.selectedTabIndex() == 4);
}

TEST_F(TabsSegmentedControlTest, Buttons_TitleStyleAndTintFollowStyleAndSelection_OnlyWhatIsGivenIsBuilt) {
    struct Case {
        TabButton::Style style;
        bool selected;
        ZNTTextStyle title;
        const ColorResource& tint;
        bool lineShown;
    };
    // The style picks the text size and the selection picks the colours and the line. The weight
    // changes with selection in the regular style alone: bold when selected and semibold
    // otherwise, while compact is semibold in both.
    const Case cases[] = {
        {TabButton::Style::compact, true, ZNTTextStyle::m_10_semibold_darkblue, R::color::content_Reverse1(), true},
        {TabButton::Style::compact, false, ZNTTextStyle::m_10_semibold_white, R::color::content_White(), false},
        {TabButton::Style::regular, true, ZNTTextStyle::m_14_bold_darkblue, R::color::content_Reverse1(), true},
        {TabButton::Style::regular, false, ZNTTextStyle::m_14_semibold_white, R::color::content_White(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style == TabButton::Style::compact ? "compact" : "regular") + (c.selected ? " selected" : ""));
        TabButton button(QString("Stats"), square(), c.style);
        button.setSelected(c.selected);
        ASSERT_NE(button.titleLabel(), nullptr);
        EXPECT_EQ(button.titleLabel()->textStyle(), c.title);
        EXPECT_EQ(button.titleLabel()->text(), QString("Stats"));
        EXPECT_EQ(button.tintColor(), ResourceLookup::color(c.tint));
        // (8, 8) is in the middle of the 16 by 16 square. rgb() leaves out the alpha, so the
        // comparison covers the colour channels.
        EXPECT_EQ(button.imageView()->pixmap().toImage().pixelColor(8, 8).rgb(), ResourceLookup::color(c.tint)->rgb());

        // What a person sees: the title in its style's colour, the line in the brand green.
        button.resize(120, 64);
        // grab() can render a widget that was never shown and lays it out first, which is why the
        // title's geometry is read after it.
        const QImage shot = button.grab().toImage();
        const QRect title = button.titleLabel()->geometry();
        EXPECT_TRUE(test::shows(shot.copy(title), *ResourceLookup::fontAndColor(c.title).second));
        // (60, 2) is halfway along the 120 wide button and two pixels below its top, where the
        // line is drawn. Comparing with lineShown also proves that unselected buttons lack it.
        EXPECT_EQ(test::near(shot.pixelColor(60, 2), *ResourceLookup::color(R::color::content_Secondary())), c.lineShown);
    }

    // A missing title or image gives a null accessor, not an empty label, so callers must check
    // before using either. The title-only button holds a single QLabel, its title.
    TabButton iconOnly(std::nullopt, square(), TabButton::Style::regular);
    EXPECT_EQ(iconOnly.titleLabel(), nullptr);
    EXPECT_NE(iconOnly.imageView(), nullptr);
    TabButton titleOnly(QString("Infos"), std::nullopt, TabButton::Style::compact);
    EXPECT_EQ(titleOnly.imageView(), nullptr);
    EXPECT_EQ(titleOnly.findChildren<QLabel*>().size(), 1);
    TabButton plain;
    EXPECT_EQ(plain.style(), TabButton::Style::regular);
    EXPECT_FALSE(plain.isSelected());
}

TEST_F(TabsSegmentedControlTest, Badge_ShownOnceInTheTopTrailingCorner_HiddenDropsIt) {
    control.setTabs(titled({"Mon panier", "Mes codes", "Mes paris"}), false);
    control.show();
    TabButton* myBets = tab("tab.2");
    myBets->setBadgeVisible(true);
    BadgeView* first = myBets->badgeView();
    // Asking again for a badge that is already there must keep the same object. A second one would
    // change the pointer or raise the count.
    myBets->setBadgeVisible(true);
    EXPECT_EQ(myBets->badgeView(), first);
    EXPECT_EQ(badges(*myBets), 1);
    ASSERT_NE(first, nullptr);
    // The badge is 12 by 12, 9 below the top and 10 from the right edge. In a tab 130 wide, x is
    // 130 - 10 - 12 = 108 and the badge ends at 120.
    EXPECT_EQ(first->geometry(), QRect(myBets->width() - 10 - 12, 9, 12, 12));
    EXPECT_TRUE(first->isVisible());

    myBets->setBadgeVisible(false);
    flushDeletes();
    EXPECT_EQ(myBets->badgeView(), nullptr);
    EXPECT_EQ(badges(*myBets), 0);
    // Hiding a badge that is already gone has to be harmless and leave the pointer null.
    myBets->setBadgeVisible(false);
    EXPECT_EQ(myBets->badgeView(), nullptr);
}

TEST_F(TabsSegmentedControlTest, DividerShowsOnlyInTheDarkAppearance_AndFollowsItsChanges) {
    control.setTabs(titled({"A", "B"}), false);
    control.show();
    ASSERT_NE(control.divider(), nullptr);
    EXPECT_FALSE(control.divider()->isVisible());
    // A copy of the colours, so that it keeps the light values after the gradient is changed
    // below.
    const auto lightStart = control.gradientLayer().colors;
    switchAppearance(Appearance::dark);
    EXPECT_TRUE(control.divider()->isVisible());
    // One pixel high along the bottom edge: with the fixture's size this is y 47 and width 390.
    EXPECT_EQ(control.divider()->geometry(), QRect(0, control.height() - 1, control.width(), 1));
    EXPECT_NE(control.gradientLayer().colors, lightStart) << "the gradient takes the dark colours";
    switchAppearance(Appearance::light);
    EXPECT_FALSE(control.divider()->isVisible());
}

// Runs without the fixture, so it prepares the fonts and turns animations off itself, and puts
// light back after the loop. Both appearances are tried because the row paints different colours
// in each.
TEST(TabsSegmentedControlInASheet, TheSheetsStyleSheetPaintsNothingOfTheRow_InEitherAppearance) {
    ZNTDesignSystem::testing::ensureFonts();
    platform::ui::Animations::setEnabled(false);
    for (const auto appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::light ? "light" : "dark");
        setCurrentAppearance(appearance);
        // The bet-slip sheet paints its plain widgets with its background through a style sheet.
        const QColor sheetColour(255, 0, 255);
        QWidget sheet;
        // In a Qt style sheet the leading dot matches QWidget but not its subclasses. A plain
        // QWidget used inside the row would therefore be filled with magenta, a colour easy to
        // find in the grab.
        sheet.setStyleSheet(QStringLiteral(".QWidget { background-color:%1; } QLabel { background-color:transparent; }")
                                .arg(sheetColour.name()));
        sheet.resize(390, 48);
        // The sheet owns the row as its parent and deletes it at the end of each pass, so the raw
        // pointer must not be kept longer.
        auto* row = new TabsSegmentedControl(&sheet);
        row->setGeometry(0, 0, 390, 48);
        row->setTabs(titled({"Panier", "Codes", "Paris"}), false);
        // Selecting the middle tab leaves the first one unselected, so its background can be
        // sampled further down.
        row->selectTab(1);
        sheet.show();
        const QImage shot = sheet.grab().toImage();
        EXPECT_FALSE(test::shows(shot, sheetColour)) << "the sheet's colour reaches the row";

        const auto buttons = row->tabs().value();
        const QRect selected = buttons[1]->geometry();
        EXPECT_TRUE(test::near(shot.pixelColor(selected.center().x(), selected.top() + 2),
                               *ResourceLookup::color(R::color::content_Secondary())))
            << "the green line";
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(i);
            // A label's geometry is relative to its button. Adding the button's position gives
            // coordinates in the grabbed image, as the row sits at the sheet's origin.
            const QRect title = buttons[i]->titleLabel()->geometry().translated(buttons[i]->pos());
            EXPECT_TRUE(test::shows(shot.copy(title), *ResourceLookup::fontAndColor(buttons[i]->titleStyle()).second));
        }
        // Beside the titles the unselected tabs show the row's gradient.
        const QColor beside = shot.pixelColor(buttons[0]->geometry().left() + 2, 24);
        // The sample is two pixels inside the first tab, hence the comparison with the first
        // colour of the gradient.
        EXPECT_TRUE(test::near(beside, row->gradientLayer().colors.front())) << beside.name().toStdString();
    }
    setCurrentAppearance(Appearance::light);
}

}  // namespace
}  // namespace quorva
