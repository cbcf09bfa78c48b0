/*
 * Switches the appearance while widgets are already on screen and checks that they take the new
 * colours without being rebuilt. One test shows a button, a label and a dashed divider in a window
 * and reads the colours from a grabbed picture. The other reads the palettes of an error page's
 * texts and checks that a long message wraps. Each switch goes to dark and back to light, so both
 * directions are covered, and the fixture restores light for whatever runs next.
 */
#include "app/Utils/DesignSystem/AppearanceSwitch.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/DashLine.h"
#include "app/Utils/Views/ErrorActionView.h"

#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// A screen with the three kinds of element whose colours come from named resources.
class ColouredScreen final : public platform::ui::ViewController {
public:
    // The elements are created as children of view(), which owns them, so the pointers stay null
    // until the view has loaded.
    void viewDidLoad() override {
        button = new PrimaryButton(QRect(16, 16, 200, 48), view());
        button->setTitle(QString("Valider"));
        label = new ZNTLabel(view());
        label->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
        label->setText(QString("MMMM"));
        label->setGeometry(16, 80, 200, 24);
        divider = new DashLine(view());
        divider->setGeometry(16, 120, 200, 4);
    }
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection>) override { ++traitChanges; }

    // QPointer turns null if the view deletes the element, so no stale address is left behind.
    QPointer<PrimaryButton> button;
    QPointer<ZNTLabel> label;
    QPointer<DashLine> divider;
    int traitChanges = 0;
};

using test::near;
using test::shows;

class AppearanceSwitchTest : public ::testing::Test {
protected:
    AppearanceSwitchTest() {
        ZNTDesignSystem::testing::ensureFonts();
        // Done before any screen is built, so this switch does not count in traitChanges.
        switchAppearance(Appearance::light);
    }
    ~AppearanceSwitchTest() override { switchAppearance(Appearance::light); }
};

TEST_F(AppearanceSwitchTest, ReachesEveryWidgetOfAShownScreen) {
    platform::ui::Window window;
    window.resize(390, 300);
    auto screen = std::make_shared<ColouredScreen>();
    window.setRootViewController(screen);
    // The window is shown before the first switch; the test is about reaching a screen that is
    // already visible.
    window.makeKeyAndVisible();

    for (const Appearance appearance : {Appearance::dark, Appearance::light}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        switchAppearance(appearance);
        const QImage shown = window.grab().toImage();
        // The gradient begins at the button's top edge, so its start colour is looked for in the
        // first row.
        const QPoint buttonTop = screen->button->mapTo(&window, QPoint(4, 0));
        EXPECT_TRUE(near(shown.pixelColor(buttonTop),
                         *ResourceLookup::color(R::color::background_Gradient2_start(), appearance)))
            << shown.pixelColor(buttonTop).name().toStdString();
        const QImage label = shown.copy(QRect(screen->label->mapTo(&window, QPoint(0, 0)), screen->label->size()));
        // Text has no single pixel that surely holds ink, so the label's whole area is searched
        // for the colour.
        EXPECT_TRUE(shows(label, *ResourceLookup::fontAndColor(ZNTTextStyle::m_14_medium_darkblue, appearance).second));
        const QPoint dash = screen->divider->mapTo(&window, QPoint(2, 0));
        EXPECT_TRUE(near(shown.pixelColor(dash), *ResourceLookup::color(R::color::content_Divider(), appearance)))
            << shown.pixelColor(dash).name().toStdString();
    }
    // One for dark and one for light. More would mean a switch is reported twice, fewer that one
    // was missed.
    EXPECT_EQ(screen->traitChanges, 2);
    EXPECT_EQ(window.traitCollection().userInterfaceStyle, platform::ui::UserInterfaceStyle::light);
}

// An error page shown before the switch: its texts take the new appearance's colours, and a
// long message wraps inside the stack's width rather than being cut at its first line.
TEST_F(AppearanceSwitchTest, ErrorActionView_TextsFollowTheAppearanceAndWrapInsideTheStack) {
    platform::ui::Window window;
    window.resize(390, 600);
    auto screen = std::make_shared<platform::ui::ViewController>();
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    auto* error = new ErrorActionView(QRect(0, 0, 390, 600), QString("Impossible de charger les statistiques"),
                                      QString("Les statistiques ne sont pas disponibles pour le moment, réessayez plus tard."),
                                      ErrorActionView::Action{"réessayer", [] {}}, 40, 48, screen->view());
    error->show();
    // Lets pending layout events run, so the sizes below are final.
    QCoreApplication::processEvents();
    auto* title = error->findChild<QLabel*>("vod.evidavozide.match.networkError.title");
    auto* message = error->findChild<QLabel*>("vod.evidavozide.match.networkError.message");
    ASSERT_TRUE(title && message);
    // The side inset of 40 is taken off twice: 390 - 80 = 310.
    EXPECT_EQ(message->width(), 390 - 2 * 40);
    // The limit of one and a half font heights separates one line from two. With a font height of
    // 16 it is 24, above one line's 16 and below two lines' 32.
    EXPECT_GT(message->height(), message->fontMetrics().height() * 3 / 2) << "wrapped on two lines or more";

    for (const Appearance appearance : {Appearance::dark, Appearance::light}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        switchAppearance(appearance);
        EXPECT_EQ(title->palette().color(QPalette::WindowText),
                  *ResourceLookup::fontAndColor(ZNTTextStyle::f_14_black_darkblue, appearance).second);
        EXPECT_EQ(message->palette().color(QPalette::WindowText),
                  *ResourceLookup::fontAndColor(ZNTTextStyle::m_12_medium_darkblue, appearance).second);
    }
}

}  // namespace
}  // namespace quorva
