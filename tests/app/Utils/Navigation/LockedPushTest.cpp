// One push at a time on a tab's stack: the second of two taps in one turn is refused; the lock
// is free again once the main queue has turned, or, for a push still under way, once it has ended.
#include "app/Utils/Navigation/LockedPush.h"
#include "app/Navigation/WhileAppearing.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

class LockedPushTest : public testsupport::WithApplication, public ::testing::Test {
protected:
    std::shared_ptr<platform::ManualQueue> main = std::make_shared<platform::ManualQueue>();
    LockedPush lock{main};
    std::shared_ptr<platform::ui::NavigationController> stack =
        std::make_shared<platform::ui::NavigationController>(std::make_shared<platform::ui::ViewController>());
    std::function<bool()> pushOnStack() {
        return [this] {
            stack->pushViewController(std::make_shared<platform::ui::ViewController>(), true);
            return true;
        };
    }
};

TEST_F(LockedPushTest, TwoPushesInOneTurn_TheSecondIsRefusedUntilTheQueueTurns) {
    EXPECT_TRUE(lock.push(pushOnStack()));
    EXPECT_TRUE(lock.isLocked());
    EXPECT_FALSE(lock.push(pushOnStack()));
    EXPECT_EQ(stack->viewControllers().size(), 2u);

    main->runUntilIdle();
    EXPECT_FALSE(lock.isLocked());
    EXPECT_TRUE(lock.push(pushOnStack()));
    EXPECT_EQ(stack->viewControllers().size(), 3u);
}

TEST_F(LockedPushTest, AFailedPush_IsReportedAndTheLockFreesAllTheSame) {
    EXPECT_FALSE(lock.push([] { return false; }));
    EXPECT_TRUE(lock.isLocked());
    main->runUntilIdle();
    EXPECT_FALSE(lock.isLocked());
}

TEST_F(LockedPushTest, APushStillUnderWay_KeepsTheLockUntilItEnds) {
    bool underWay = true;
    EXPECT_TRUE(lock.push(pushOnStack(), [&] { return underWay; }));
    main->runUntilIdle();
    main->advance(std::chrono::milliseconds(200));
    EXPECT_TRUE(lock.isLocked());
    EXPECT_FALSE(lock.push(pushOnStack()));
    underWay = false;
    main->advance(std::chrono::milliseconds(20));
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(stack->viewControllers().size(), 2u);
}

// A double tap on a shown stack: the second tap comes after the main queue has turned, while
// the first screen still slides in, and is refused; the lock frees once it has slid in.
TEST(LockedPushOnScreen, TheLockHoldsWhileThePushedScreenSlidesIn) {
    testsupport::WithApplication application;
    const testsupport::ShortAnimations slow(3.0);
    auto queue = std::make_shared<platform::QtMainQueue>();
    LockedPush lock{queue};
    platform::ui::Window window;
    window.resize(390, 600);
    auto stack = std::make_shared<platform::ui::NavigationController>(std::make_shared<platform::ui::ViewController>());
    window.setRootViewController(stack);
    window.makeKeyAndVisible();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return stack->isAppeared(); }));

    auto first = std::make_shared<platform::ui::ViewController>();
    const auto pushFirst = [&] {
        stack->pushViewController(first, true);
        return true;
    };
    ASSERT_TRUE(lock.push(pushFirst, whileAppearing(first)));
    bool turned = false;
    queue->async([&] { turned = true; });
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return turned; }));
    ASSERT_EQ(first->appearanceState(), platform::ui::AppearanceState::appearing);
    EXPECT_TRUE(lock.isLocked());
    EXPECT_FALSE(lock.push([&] {
        stack->pushViewController(std::make_shared<platform::ui::ViewController>(), true);
        return true;
    }));

    EXPECT_TRUE(testsupport::processEventsUntil([&] { return !lock.isLocked(); }));
    EXPECT_TRUE(first->isAppeared());
    EXPECT_EQ(stack->viewControllers().size(), 2u);
    window.hide();
    EXPECT_TRUE(testsupport::animationsAtRest());
}

}  // namespace
}  // namespace quorva
