/*
 * Checks the app's navigation controller in a shown window: how its bar follows the light and dark
 * appearance, and how the burger button on the root screen reaches the menu. The fixture builds
 * the stack around a root controller, adds the button and shows the window before each test. The
 * appearance is shared beyond the fixture, so each test starts in light and is put back to light
 * at its end.
 */
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "app/Utils/Navigation/NavigationController/MenuBurgerButton.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

class CountingMenu final : public ViewControllerMenuDelegate {
public:
    void onTapMenu() override { ++taps; }
    int taps = 0;
};

class ZNTNavigationControllerTest : public ::testing::Test {
protected:
    ZNTNavigationControllerTest() {
        setCurrentAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(false);
        addMenuBurgerButton(*root, menu);
        window->resize(390, 300);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    // Runs before the members are destroyed, so the bar is still there to follow the switch.
    // Without it, a test that stopped in dark would leave dark on for whatever runs next.
    ~ZNTNavigationControllerTest() override { switchAppearance(Appearance::light); }

    // Declared first because members are initialised in order: the application and fonts must be
    // ready before the controllers and the window, which are widgets or hold them.
    bool applicationReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    std::shared_ptr<CountingMenu> menu = std::make_shared<CountingMenu>();
    std::shared_ptr<platform::ui::ViewController> root = std::make_shared<platform::ui::ViewController>();
    std::shared_ptr<ZNTNavigationController> navigation = std::make_shared<ZNTNavigationController>(root);
    std::unique_ptr<platform::ui::Window> window = std::make_unique<platform::ui::Window>();
};

TEST_F(ZNTNavigationControllerTest, Bar_DividerOnlyInDark_GradientRedrawnAtEachSwitch_StatusAlwaysLight) {
    auto* bar = navigation->navigationBar();
    // A function rather than a value, so each check reads the image the bar has at that moment.
    // The top left pixel is where the gradient's start colour shows.
    const auto corner = [&] { return bar->backgroundImage().pixelColor(0, 0); };
    EXPECT_FALSE(bar->shadowColor().has_value());
    EXPECT_EQ(corner(), *ResourceLookup::color(R::color::background_Gradient1_start(), Appearance::light));
    EXPECT_EQ(navigation->preferredStatusBarStyle(), StatusBarStyle::lightContent);

    switchAppearance(Appearance::dark);
    EXPECT_EQ(bar->shadowColor(), ResourceLookup::color(R::color::content_Divider(), Appearance::dark));
    EXPECT_EQ(corner(), *ResourceLookup::color(R::color::background_Gradient1_start(), Appearance::dark));
    // The redrawn gradient must span the whole bar, not keep some earlier width.
    EXPECT_EQ(bar->backgroundImage().width(), bar->width());
    EXPECT_EQ(navigation->preferredStatusBarStyle(), StatusBarStyle::lightContent);

    switchAppearance(Appearance::light);
    EXPECT_FALSE(bar->shadowColor().has_value());
    EXPECT_EQ(bar->titleLabel()->palette().color(QPalette::WindowText),
              *ResourceLookup::color(R::color::content_White(), Appearance::light));
}

TEST_F(ZNTNavigationControllerTest, Walk_BurgerButtonOfTheRoot_AsksTheMenuToOpen) {
    auto* burger = platform::ui::findByAccessibilityIdentifier<QAbstractButton>(window.get(), kMenuBurgerButtonIdentifier);
    ASSERT_NE(burger, nullptr);
    QTest::mouseClick(burger, Qt::LeftButton);
    EXPECT_EQ(menu->taps, 1);
    // The menu is held weakly: gone, the button does nothing.
    menu.reset();
    // Nothing can be counted once the menu is gone; the check is that the click returns without
    // touching the destroyed delegate.
    QTest::mouseClick(burger, Qt::LeftButton);
}

}  // namespace
}  // namespace quorva
