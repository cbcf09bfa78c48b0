/*
 * Checks a close bar pinned to the bottom of a sheet, whose clickable area has a sloped upper
 * edge. The fixture lays a full-size button under the bar and counts the clicks on both, so a tap
 * can be attributed to one or the other. The tests cover the bar's geometry after install and
 * resize, hit testing around the slope, and recolouring on an appearance switch.
 */
#include "app/Utils/Views/CloseBar/CloseBar.h"

#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/Resources/Appearance.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// A sheet with a button under the bottom band and the bar installed over it.
class CloseBarTest : public ::testing::Test {
protected:
    // The sheet has its size before install(), and the button is already its child, so the bar
    // comes to lie above the button.
    CloseBarTest() {
        setCurrentAppearance(Appearance::light);
        sheet->resize(390, 300);
        beneath->setGeometry(0, 0, 390, 300);
        bar->install(sheet.get());
        sheet->show();
        QObject::connect(bar, &QAbstractButton::clicked, [this] { ++closes; });
        QObject::connect(beneath, &QAbstractButton::clicked, [this] { ++beneathTaps; });
    }
    ~CloseBarTest() override { switchAppearance(Appearance::light); }

    // Declared first so that this setup runs before the widgets below are constructed.
    bool applicationReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    std::unique_ptr<QWidget> sheet = std::make_unique<QWidget>();
    QPushButton* beneath = new QPushButton(sheet.get());
    CloseBar* bar = new CloseBar;
    int closes = 0;
    int beneathTaps = 0;
};

TEST_F(CloseBarTest, Install_PinsTheBarToTheBottom_AndFollowsResizes) {
    // With a height of 50 in a sheet 300 high, the bar starts at y = 250; after the resize to 400
    // it starts at 350.
    EXPECT_EQ(bar->geometry(), QRect(0, 250, 390, 50));
    sheet->resize(500, 400);
    EXPECT_EQ(bar->geometry(), QRect(0, 350, 500, 50));
    EXPECT_EQ(bar->objectName(), CloseBar::kAccessibilityIdentifier);
}

TEST_F(CloseBarTest, Walk_OnlyTheSlopedBandCloses_AboveTheSlopeTouchesPassThrough) {
    struct Case {
        const char* name;
        QPoint inBar;
        bool closes;
    };
    const int w = bar->width();
    // The first two cases share y = 5 and differ only in x, which shows that the edge slopes: x =
    // 10 is above it, x = 380 below it.
    for (const Case& c : {Case{"top-left corner above the slope", {10, 5}, false},
                          Case{"same height near the right end", {w - 10, 5}, true},
                          Case{"on the word", bar->labelRect().center(), true},
                          Case{"on the icon", {w - 16 - 11, bar->labelRect().center().y()}, true},
                          Case{"bottom-left inside the band", {10, 45}, true}}) {
        SCOPED_TRACE(c.name);
        closes = 0;
        beneathTaps = 0;
        // The click lands on whatever widget is under the point, as a real tap does.
        const QPoint inSheet = bar->mapTo(sheet.get(), c.inBar);
        // childAt() skips a widget whose mask excludes the point, so it can return the button
        // where the bar lets touches through.
        QWidget* target = sheet->childAt(inSheet);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(sheet.get(), inSheet));
        // Checking both counters proves that the tap reached one widget and not the other as well.
        EXPECT_EQ(closes, c.closes ? 1 : 0);
        EXPECT_EQ(beneathTaps, c.closes ? 0 : 1);
    }
}

TEST_F(CloseBarTest, AppearanceSwitch_RecoloursWithoutALayoutPass) {
    const auto lightStart = bar->gradient().colors.front();
    const auto lightBorder = bar->borderColor();
    const QRect geometry = bar->geometry();
    switchAppearance(Appearance::dark);
    EXPECT_NE(bar->gradient().colors.front(), lightStart);
    EXPECT_NE(bar->borderColor(), lightBorder);
    EXPECT_EQ(bar->geometry(), geometry);
}

}  // namespace
}  // namespace quorva
