// The debug screen offscreen: a row per key named by its key, and the send button's alert.
#include "app/Feature/Debug/Presentation/DebugViewController.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "tests/Support/QtEventLoop.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Clicks through the real view and view model: send raises the flag and shows the alert, and the
// alert's own button lowers the flag and hides it again.
TEST(DebugViewControllerTest, RowsAreNamedByTheirKeyAndTheSendButtonShowsTheConfirmationUntilClosed) {
    testsupport::ensureApplication();
    // Without animations the alert's state can be read as soon as the queue has run.
    platform::ui::Animations::setEnabled(false);
    // The reporter is shared by the whole process; errors left by another test would break the
    // count of one below.
    platform::CrashReporter::shared().reset();
    auto queue = std::make_shared<platform::ManualQueue>();
    // The rows are handed in directly, so no configuration has to be fetched.
    auto model = std::make_shared<DebugViewModel>(
        std::make_shared<DebugUseCase>(),
        std::vector<RemoteConfigUIModel>{{"adverts_isEnabled", "true"}, {"menu_isDebugEnabled", "Null"}});
    DebugViewController screen(model, queue);
    QWidget* view = screen.view();
    view->resize(390, 720);
    view->show();
    EXPECT_TRUE(screen.hidesBottomBarWhenPushed());
    EXPECT_FALSE(screen.title().empty());
    ASSERT_NE(platform::ui::findByAccessibilityIdentifier(view, "vod.evidavozide.debug.cell.menu_isDebugEnabled"), nullptr);
    ASSERT_NE(platform::ui::findByAccessibilityIdentifier(view, "vod.evidavozide.debug.cell.adverts_isEnabled"), nullptr);

    auto* send = platform::ui::findByAccessibilityIdentifier<QAbstractButton>(view, "vod.evidavozide.debug.send");
    ASSERT_NE(send, nullptr);
    QTest::mouseClick(send, Qt::LeftButton);
    // Work the screen posts on this queue waits until it is run by hand, so the alert is checked
    // only after this call.
    queue->runUntilIdle();
    EXPECT_TRUE(model->isConfirmationAlertShown()->value());
    EXPECT_TRUE(screen.debugView()->alertView()->isShownWithAnimation());
    // Asserted, because the next line reads the first element.
    ASSERT_EQ(platform::CrashReporter::shared().recordedErrors().size(), 1u);
    EXPECT_EQ(platform::CrashReporter::shared().recordedErrors()[0].domain, "Znt.Debug");

    // The alert's one button closes it and puts the flag back.
    auto* close = screen.debugView()->alertView()->content()->findChild<QAbstractButton*>();
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    queue->runUntilIdle();
    // The flag and the alert are both checked, since a hidden alert over a raised flag would leave
    // the two out of step.
    EXPECT_FALSE(model->isConfirmationAlertShown()->value());
    EXPECT_FALSE(screen.debugView()->alertView()->isShownWithAnimation());
}

}  // namespace
}  // namespace quorva
