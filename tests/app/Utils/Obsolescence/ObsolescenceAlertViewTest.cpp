// The notice of an unsupported system offscreen: its upper-cased texts and its closing button.
#include "app/Utils/Obsolescence/ObsolescenceAlertView.h"

#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"
#include "tests/Support/QtEventLoop.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(ObsolescenceAlertViewTest, ShowsUpperCasedTextsAndItsButtonClosesIt) {
    testsupport::ensureApplication();
    // With animations off, the test has no transition to wait for between showing, clicking and
    // checking.
    platform::ui::Animations::setEnabled(false);
    platform::ui::Window window;
    window.resize(390, 720);
    window.show();
    // Work the manager posts runs only when the test drains this queue, hence a runUntilIdle()
    // after showing and another after the click.
    auto queue = std::make_shared<platform::ManualQueue>();
    ZNTAlertViewManager::setWindowProvider([&window] { return &window; });
    ZNTAlertViewManager::setMainQueue(queue);

    auto* notice = ZNTBaseAlertView::make<ObsolescenceAlertView>();
    ZNTAlertViewManager::show(notice);
    queue->runUntilIdle();
    ASSERT_EQ(ZNTAlertViewManager::currentAlertView(), notice);
    EXPECT_FALSE(notice->isDismissWhenTouchOutside());
    EXPECT_DOUBLE_EQ(notice->showDuration(), 0.3);
    // The title is expected in upper case, the body exactly as the resource gives it.
    EXPECT_EQ(notice->titleLabel()->text(), QString::fromStdString(R::string::obsolescence::popupTitle()).toUpper());
    EXPECT_EQ(notice->bodyLabel()->text(), QString::fromStdString(R::string::obsolescence::popupBody()));

    QTest::mouseClick(notice->understandButton(), Qt::LeftButton);
    queue->runUntilIdle();
    // Qt holds deleteLater() requests until an event loop handles them; none runs here, so they
    // are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ZNTAlertViewManager::currentAlertView(), nullptr);
    // The provider set above refers to the local window and the manager's setting outlasts the
    // test, so it is replaced before that window is destroyed.
    ZNTAlertViewManager::setWindowProvider([] { return platform::ui::Window::keyWindow(); });
}

}  // namespace
}  // namespace quorva
