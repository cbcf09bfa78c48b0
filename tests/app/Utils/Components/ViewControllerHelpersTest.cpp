/*
 * Checks the helpers that find the view controller on top of a window, embed one controller in
 * another's container and blank a back button's title. The first test puts a navigation stack in
 * the second tab of a tab bar and follows the answer as the tab, the stack and the presentations
 * change. Animations are off, so each change can be read straight after its call.
 */
#include "app/Utils/Helpers/ViewControllerHelpers.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Animations.h"

#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace quorva {
namespace {

using platform::ui::ViewController;

class ViewControllerHelpersTest : public ::testing::Test {
protected:
    ViewControllerHelpersTest() {
        ZNTDesignSystem::testing::ensureApplication();
        platform::ui::Animations::setEnabled(false);
    }
};

TEST_F(ViewControllerHelpersTest, TopMost_FollowsTheSelectedTabTheStackTopAndPresentations) {
    platform::ui::Window window;
    auto home = std::make_shared<ViewController>();
    auto list = std::make_shared<ViewController>();
    auto details = std::make_shared<ViewController>();
    auto stack = std::make_shared<platform::ui::NavigationController>(list);
    auto tabs = std::make_shared<platform::ui::TabBarController>();
    tabs->setViewControllers({home, stack});
    window.setRootViewController(tabs);
    window.resize(390, 844);
    window.makeKeyAndVisible();

    // No index has been set yet, so the first tab is the selected one and its plain controller is
    // the answer.
    EXPECT_EQ(ViewControllerHelpers::topMostViewController(&window), home.get());
    tabs->setSelectedIndex(1);
    stack->pushViewController(details, false);
    // The search goes through both containers, tab bar then stack, and stops at the pushed
    // controller, not at list beneath it.
    EXPECT_EQ(ViewControllerHelpers::topMostViewController(&window), details.get());

    auto sheet = std::make_shared<ViewController>();
    details->present(sheet, false);
    EXPECT_EQ(ViewControllerHelpers::topMostViewController(&window), sheet.get());
    // Taken away so that the last check sees only the presentation made by the stack itself.
    sheet->dismiss(false);

    // A navigation stack that itself presents yields the top of its stack.
    auto other = std::make_shared<ViewController>();
    stack->present(other, false);
    // The search can also start from a controller; it gives details here, not the presented other.
    EXPECT_EQ(ViewControllerHelpers::topMostViewController(stack.get()), details.get());
}

TEST_F(ViewControllerHelpersTest, EmbeddingPinsTheChildAndEmptyBackTitleShowsTheArrowOnly) {
    auto parent = std::make_shared<ViewController>();
    auto child = std::make_shared<ViewController>();
    QWidget container(parent->view());
    container.resize(200, 100);
    ViewControllerHelpers::addChild(*parent, child, container);
    EXPECT_EQ(child->parentViewController(), parent.get());
    EXPECT_EQ(child->view()->parentWidget(), &container);
    // Zero margins on all four sides let the child fill the container to its edges.
    EXPECT_EQ(container.layout()->contentsMargins(), QMargins());

    ViewControllerHelpers::setEmptyBackButtonTitle(*parent);
    ASSERT_NE(parent->navigationItem().backBarButtonItem(), nullptr);
    EXPECT_EQ(parent->navigationItem().backBarButtonItem()->title(), "");
    // The child's view was never put in a window, so there is no orientation to report.
    EXPECT_EQ(ViewControllerHelpers::windowInterfaceOrientation(*child->view()), std::nullopt);
}

}  // namespace
}  // namespace quorva
