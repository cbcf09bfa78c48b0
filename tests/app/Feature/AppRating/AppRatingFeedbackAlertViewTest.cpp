// The feedback pop-in offscreen: its texts, and each button closing it and handing its answer
// to the delegate while there is one.
#include "app/Feature/AppRating/Presentation/AppRatingFeedbackAlertView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/ShortAnimations.h"
#include "platform/ui/Window.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorva {
namespace {

// Writes into a log that outlives it, so a test sees that nothing came once it is gone.
class RecordingFeedbackDelegate final : public AppRatingFeedbackAlertViewDelegate {
public:
    explicit RecordingFeedbackDelegate(std::vector<std::string>& log) : m_log(log) {}
    // The brackets mark where the text starts and ends, so an empty message is still logged as
    // "send []" and stray spaces would show.
    void sendFeedback(const std::string& text) override { m_log.push_back("send [" + text + "]"); }
    void cancelFeedback() override { m_log.push_back("cancel"); }

private:
    std::vector<std::string>& m_log;
};

// Puts the pop-in on a real window of its own, with the alert manager's queue drained by hand. The
// base classes are built before the members, so WithApplication's set-up comes before the window
// is made.
class AppRatingFeedbackAlertViewTest : public testsupport::WithApplication, public ::testing::Test {
protected:
    AppRatingFeedbackAlertViewTest() {
        window.resize(390, 720);
        window.show();
        ZNTAlertViewManager::setWindowProvider([this] { return &window; });
        ZNTAlertViewManager::setMainQueue(queue);
    }
    // The provider set in the constructor captures this fixture, whose window dies right after
    // this body. It is replaced by one that looks the key window up at each call, so the manager
    // keeps no pointer to the dead fixture.
    ~AppRatingFeedbackAlertViewTest() override {
        ZNTAlertViewManager::setWindowProvider([] { return platform::ui::Window::keyWindow(); });
    }
    // Keeps no share of the delegate itself: once this returns, the caller's pointer is the one
    // the test controls, which the "delegate gone" cases rely on. The queue is drained so that the
    // work queued by the showing has run before a test looks at the pop-in.
    AppRatingFeedbackAlertView* show(std::shared_ptr<AppRatingFeedbackAlertViewDelegate> delegate) {
        auto* popIn = ZNTBaseAlertView::make<AppRatingFeedbackAlertView>();
        popIn->setDelegate(delegate);
        ZNTAlertViewManager::show(popIn);
        queue->runUntilIdle();
        return popIn;
    }
    // Gone once its dismissal has played out.
    bool closed() {
        return testsupport::processEventsUntil([&] {
            queue->runUntilIdle();
            // Qt leaves deleteLater() objects alone when events are pumped outside a running event
            // loop, so their deletion is delivered explicitly on each round.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return ZNTAlertViewManager::currentAlertView() == nullptr;
        });
    }
    // Still up with nothing left to run: no dismissal started.
    bool stillShown() {
        queue->runUntilIdle();
        QCoreApplication::processEvents();
        return ZNTAlertViewManager::currentAlertView() != nullptr;
    }

    testsupport::ShortAnimations animations;
    platform::ui::Window window;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
};

TEST_F(AppRatingFeedbackAlertViewTest, ShowsItsTexts_AndStaysOnATouchOutside) {
    std::vector<std::string> log;
    auto delegate = std::make_shared<RecordingFeedbackDelegate>(log);
    auto* popIn = show(delegate);
    ASSERT_EQ(ZNTAlertViewManager::currentAlertView(), popIn);
    EXPECT_FALSE(popIn->isDismissWhenTouchOutside());
    EXPECT_EQ(popIn->titleLabel()->text(), QString::fromStdString(R::string::appRating::emailPopupTitle()));
    EXPECT_EQ(popIn->textView()->placeholder(), QString::fromStdString(R::string::appRating::emailPopupPlaceholder()));
    EXPECT_TRUE(popIn->textView()->isPlaceholderShown());
    EXPECT_EQ(popIn->sendButton()->title(), QString::fromStdString(R::string::appRating::emailPopupButton()).toUpper());
    EXPECT_EQ(popIn->cancelButton()->title(), QString::fromStdString(R::string::common::cancel()).toUpper());
    // Drawn on the window once it has shown: its card and title, not the screen behind.
    ASSERT_TRUE(testsupport::animationsAtRest());
    const QImage painted = test::onScreen(window);
    // Four pixels in from the card's right and top edges: on a card 300 wide, the point (296, 4),
    // then mapped to the window because the picture is of the whole window.
    const QPoint cardCorner = popIn->mapTo(&window, QPoint(popIn->width() - 4, 4));
    EXPECT_TRUE(test::near(painted.pixelColor(cardCorner), *ResourceLookup::color(R::color::background_Primary())))
        << painted.pixelColor(cardCorner).name().toStdString();
    const QRect title(popIn->titleLabel()->mapTo(&window, QPoint(0, 0)), popIn->titleLabel()->size());
    EXPECT_TRUE(test::shows(painted.copy(title), *ResourceLookup::fontAndColor(*popIn->titleLabel()->textStyle()).second));
    ZNTAlertViewManager::didTouchOutside();
    EXPECT_TRUE(stillShown());
    // Closing by a button afterwards shows that the pop-in could be dismissed, so its staying up
    // above was a refusal of the outside touch.
    QTest::mouseClick(popIn->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(closed());
}

TEST_F(AppRatingFeedbackAlertViewTest, EachButton_ClosesIt_AndAnswersTheDelegateWhileThereIsOne) {
    struct Case {
        const char* name;
        QString typed;
        bool send;
        bool withDelegate;
        std::vector<std::string> answers;
    };
    // An empty message is still handed over, as "send []", whereas an empty list of answers means
    // that the delegate was never called.
    for (const Case& c : {Case{"typed and sent", "Trop de pubs", true, true, {"send [Trop de pubs]"}},
                          Case{"sent empty", "", true, true, {"send []"}},
                          Case{"cancelled", "Brouillon", false, true, {"cancel"}},
                          Case{"sent, delegate gone", "Trop de pubs", true, false, {}},
                          Case{"cancelled, delegate gone", "", false, false, {}}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        auto delegate = std::make_shared<RecordingFeedbackDelegate>(log);
        auto* popIn = show(delegate);
        // Dropped while the pop-in is up and before any click. The log stays empty only if the
        // pop-in does not keep the delegate alive, and it must still close.
        if (!c.withDelegate) delegate.reset();
        // The click goes to the viewport, the child that receives a scrolling view's mouse events,
        // while the keys are sent to the text view itself.
        QTest::mouseClick(popIn->textView()->viewport(), Qt::LeftButton);
        QTest::keyClicks(popIn->textView(), c.typed);
        QTest::mouseClick(c.send ? static_cast<QAbstractButton*>(popIn->sendButton())
                                 : static_cast<QAbstractButton*>(popIn->cancelButton()),
                          Qt::LeftButton);
        EXPECT_TRUE(closed());
        // The whole log is compared, so a second answer, or a cancel beside a send, fails as well.
        EXPECT_EQ(log, c.answers);
    }
}

}  // namespace
}  // namespace quorva
