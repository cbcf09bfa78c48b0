// One push at a time on a tab's stack: the second of two taps in one turn is refused, and the
// lock is free again once the main queue has turned.
#include "app/Navigation/LockedPush.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/NavigationController.h"
#include "tests/Support/QtEventLoop.h"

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

}  // namespace
}  // namespace quorva
