// The pool game's two-line title on a window: the jackpot painted in the text style's green of
// the appearance shown, light or dark, also after the appearance changes under it.
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeader.h"

#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Base classes are built before members, so the application set-up comes before the QWidget
// member; Qt needs an application object before the first widget.
class TombraSportsNavigationHeaderTest : public testsupport::WithApplication, public ::testing::Test {
protected:
    TombraSportsNavigationHeaderTest() {
        ZNTDesignSystem::testing::ensureFonts();
        // The appearance is set through a free function and not on the window, so it has to be put
        // in a known state before the widgets are checked.
        switchAppearance(Appearance::light);
        // A navigation bar's dark blue, the same in both appearances.
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0x0b, 0x1f, 0x4b));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(header);
        window.resize(360, 60);
        window.show();
    }
    // Restores light for the next test, also when a failed assertion ended this one early. The
    // test without a jackpot, for example, finishes its loop in dark.
    ~TombraSportsNavigationHeaderTest() override { switchAppearance(Appearance::light); }

    // Looks the colour up for the appearance asked for, whichever is in force, so a test can also
    // check that the other appearance's green is absent.
    static QColor green(Appearance appearance) { return *ResourceLookup::color(R::color::content_Secondary(), appearance); }

    testsupport::ShortAnimations animations;
    QWidget window;
    // The window is the Qt parent and deletes the header. It must stay declared above this member,
    // whose initialiser uses its address.
    TombraSportsNavigationHeader* header = new TombraSportsNavigationHeader(&window);
};

// The header is configured once, before the loop, so the later rounds show that a switch alone
// repaints the jackpot. Going light, dark, light covers the change in both directions.
TEST_F(TombraSportsNavigationHeaderTest, TheJackpotTakesTheGreenOfTheAppearanceShown) {
    header->configure({"Tombra Foot 7", 1234, std::string("Jackpot 100 000 €")});
    // With equal greens, the check that the other appearance's colour is absent could not hold
    // together with the one that this colour is present.
    ASSERT_NE(green(Appearance::light), green(Appearance::dark));
    for (const Appearance appearance : {Appearance::light, Appearance::dark, Appearance::light}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        switchAppearance(appearance);
        // A picture taken during an animation could hold colours that belong to neither
        // appearance.
        ASSERT_TRUE(testsupport::animationsAtRest());
        const Appearance other = appearance == Appearance::dark ? Appearance::light : Appearance::dark;
        const QImage shot = test::onScreen(window);
        EXPECT_TRUE(test::shows(shot, green(appearance))) << "the jackpot in this appearance's green";
        EXPECT_FALSE(test::shows(shot, green(other))) << "not in the other appearance's";
        EXPECT_TRUE(test::shows(shot, *ResourceLookup::color(R::color::content_White(), appearance))) << "the number line";
    }
}

TEST_F(TombraSportsNavigationHeaderTest, WithoutJackpotNoGreenIsPainted) {
    header->configure({"Tombra Foot 7", 1234, std::nullopt});
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        switchAppearance(appearance);
        const QImage shot = test::onScreen(window);
        EXPECT_FALSE(test::shows(shot, green(appearance)));
        EXPECT_EQ(header->gridNumber()->text().value_or(QString()).toStdString(),
                  R::string::tombraSports::tombrasportsGridNumberNojackpotLabel(1234));
    }
}

// In a navigation bar, as the grid screens install it: both lines whole inside the bar.
TEST_F(TombraSportsNavigationHeaderTest, BothLinesShowWholeInTheNavigationBar) {
    // Installed through the navigation item instead of the fixture's layout, so the bar decides
    // how much room the title gets. The fixture's own header plays no part in this test.
    auto screen = std::make_shared<platform::ui::ViewController>();
    auto* installed = new TombraSportsNavigationHeader;
    installed->configure({"Tombra Foot 7", 1042, std::string("500 000 €")});
    screen->navigationItem().setTitleView(installed);
    platform::ui::Window bar;
    bar.resize(390, 300);
    bar.setRootViewController(std::make_shared<platform::ui::NavigationController>(screen));
    bar.makeKeyAndVisible();
    ASSERT_TRUE(testsupport::animationsAtRest());
    test::onScreen(bar);
    // The casts give the braced list one element type, whatever label classes the two accessors
    // return.
    for (QLabel* line : {static_cast<QLabel*>(installed->gridType()), static_cast<QLabel*>(installed->gridNumber())}) {
        SCOPED_TRACE(line->objectName().toStdString());
        ASSERT_TRUE(line->isVisible());
        // The visible region leaves out what parent widgets clip, so it equals the label's own
        // rectangle only when no edge is cut.
        EXPECT_EQ(line->visibleRegion().boundingRect(), line->rect()) << "nothing of the line is cut by the bar";
        // A label squeezed too low would still pass the check above, because its rectangle shrinks
        // with it; comparing with the size hint catches that.
        EXPECT_GE(line->height(), line->sizeHint().height()) << "one line, whole";
        EXPECT_LT(line->height(), 2 * line->fontMetrics().height() + 4) << "not wrapped onto a second line";
    }
    bar.close();
}

}  // namespace
}  // namespace quorva
