/*
 * Runs the static pop-in manager against a real window, with its delayed work on a manual queue.
 * Showing a pop-in puts it in a container with dimming over the window; showing another while one
 * is up removes the first and leaves the second waiting on the queue. Removed widgets go by
 * deferred deletion, so the tests call flush() before they look at what is left. The manager's
 * state outlives a test, so the fixture sets the window provider and the queue each time and
 * dismisses at the end.
 */
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/PopIn/ZNTBaseAlertView.h"
#include "app/Utils/PopIn/ZNTMessageAlertView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/Appearance.h"

#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"
#include "tests/Support/ShortAnimations.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva {
namespace {

class SamplePopIn : public ZNTBaseAlertView {
public:
    explicit SamplePopIn(bool dismissOnTap, int height = 200) : m_height(height) { setDismissWhenTouchOutside(dismissOnTap); }
    void setupView() override {
        auto* label = new QLabel("Contenu");
        setContentView(label);
    }
    // Only the height survives in the frame the manager gives: on a 390 wide window the pop-in
    // comes out 374 wide, not 300.
    QSize sizeHint() const override { return {300, m_height}; }

private:
    int m_height;
};

class ZNTAlertViewManagerTest : public ::testing::Test {
protected:
    ZNTAlertViewManagerTest() {
        ZNTDesignSystem::testing::ensureApplication();
        platform::ui::Animations::setEnabled(false);
        window.resize(390, 844);
        window.show();
        // The provider captures this fixture, so it must not stay installed once the fixture is
        // destroyed.
        ZNTAlertViewManager::setWindowProvider([this] { return &window; });
        ZNTAlertViewManager::setMainQueue(queue);
    }
    ~ZNTAlertViewManagerTest() override {
        // The destructor body runs before the members go, so the pop-in and its container are
        // removed while the window still exists.
        ZNTAlertViewManager::dismiss();
        flush();
        ZNTAlertViewManager::setWindowProvider([] { return platform::ui::Window::keyWindow(); });
    }
    // Carries out pending deleteLater() calls at once. With no event loop running, processEvents()
    // would leave them waiting.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    int popInsInContainer() const {
        auto* container = ZNTAlertViewManager::containerView();
        int count = 0;
        if (container) {
            // The container's children include more than pop-ins, so the cast picks out those to
            // count. Without a container the count is zero.
            for (QObject* child : container->children()) count += dynamic_cast<ZNTAlertView*>(child) ? 1 : 0;
        }
        return count;
    }
    // Sends the press and release straight to the dimming view, with no hit testing by the window.
    // The assertion returns from this helper only: a missing view fails the test but the caller
    // goes on.
    static void tapDimming() {
        QWidget* dimming = ZNTAlertViewManager::backgroundView();
        ASSERT_NE(dimming, nullptr);
        const QPointF point(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, point, dimming->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // No button is held any more at a release, so the set of held buttons is empty while the
        // button that changed is still the left one.
        QMouseEvent release(QEvent::MouseButtonRelease, point, dimming->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dimming, &press);
        QCoreApplication::sendEvent(dimming, &release);
    }

    // Comes before the window because members are built in order and a widget needs the
    // application to exist.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    platform::ui::Window window;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
};

TEST_F(ZNTAlertViewManagerTest, OnlyOnePopInAtATime_TheNextWaitsForTheFirstToLeave) {
    // A QPointer turns null when its widget is deleted, which is how the test later proves that
    // the first pop-in is really gone and not just hidden.
    QPointer<ZNTAlertView> first = ZNTBaseAlertView::make<SamplePopIn>(false);
    ZNTAlertViewManager::show(first);
    ASSERT_EQ(ZNTAlertViewManager::currentAlertView(), first.data());
    QPointer<QWidget> container = ZNTAlertViewManager::containerView();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->parentWidget(), &window);
    EXPECT_EQ(container->geometry(), window.rect());
    EXPECT_EQ(ZNTAlertViewManager::backgroundView()->geometry(), window.rect());
    EXPECT_TRUE(ZNTAlertViewManager::backgroundView()->isVisible());
    const QImage picture = window.grab().toImage();
    // The card starts at x = 8, so the point (5, 5) lies beside it and shows the dimmed window.
    EXPECT_LT(picture.pixelColor(5, 5).lightness(), 200) << "the window is dimmed";

    QPointer<ZNTAlertView> second = ZNTBaseAlertView::make<SamplePopIn>(false);
    ZNTAlertViewManager::show(second);
    flush();
    // The first has left; the second is shown on a later turn of the main queue.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(ZNTAlertViewManager::currentAlertView(), nullptr);
    EXPECT_EQ(popInsInContainer(), 0);
    // The second pop-in is this one pending task; until the queue runs, there is no current pop-in
    // at all.
    EXPECT_EQ(queue->pendingCount(), 1u);

    queue->runUntilIdle();
    EXPECT_EQ(ZNTAlertViewManager::currentAlertView(), second.data());
    EXPECT_EQ(popInsInContainer(), 1);
    // The dimming container never went away: the same one, with both dimming views.
    EXPECT_EQ(ZNTAlertViewManager::containerView(), container.data());
    EXPECT_EQ(container->findChildren<QWidget*>("popIn.dimming").size(), 2);
}

TEST_F(ZNTAlertViewManagerTest, TapOutside_DismissesOnlyPopInsThatAskForIt) {
    ZNTAlertViewManager::show(ZNTBaseAlertView::make<SamplePopIn>(false));
    tapDimming();
    EXPECT_NE(ZNTAlertViewManager::currentAlertView(), nullptr);
    ZNTAlertViewManager::dismiss();
    flush();
    // With no pop-in waiting to follow, dismissing takes the container away too, unlike the
    // handover from one pop-in to the next.
    EXPECT_EQ(ZNTAlertViewManager::containerView(), nullptr);

    ZNTAlertViewManager::show(ZNTBaseAlertView::make<SamplePopIn>(true));
    tapDimming();
    flush();
    EXPECT_EQ(ZNTAlertViewManager::currentAlertView(), nullptr);
    EXPECT_EQ(ZNTAlertViewManager::containerView(), nullptr);
    EXPECT_EQ(ZNTAlertViewManager::keyboardObserverCount(), 0u);
}

TEST_F(ZNTAlertViewManagerTest, Width_PhoneSpansTheWindowLessEight_WiderWindowsTakeTheMiddleThird) {
    auto* phone = ZNTBaseAlertView::make<SamplePopIn>(false);
    ZNTAlertViewManager::show(phone);
    // Eight points are left free on each side: 390 - 2 * 8 = 374. The height comes from the size
    // hint, and the top is (844 - 200) / 2 = 322.
    EXPECT_EQ(phone->geometry(), QRect(8, (844 - 200) / 2, 374, 200));
    ZNTAlertViewManager::dismiss();
    flush();

    window.resize(1200, 900);
    auto* tablet = ZNTBaseAlertView::make<SamplePopIn>(false);
    ZNTAlertViewManager::show(tablet);
    // A third of 1200 is 400, so the pop-in runs from 400 to 800.
    EXPECT_EQ(tablet->geometry().left(), 400);
    EXPECT_EQ(tablet->geometry().width(), 400);
}

TEST_F(ZNTAlertViewManagerTest, Keyboard_MovesThePopInUpByHalfItsHeight_NeverAboveTheMargin_UntilDismissed) {
    auto* popIn = ZNTBaseAlertView::make<SamplePopIn>(false);
    ZNTAlertViewManager::show(popIn);
    const int centred = popIn->y();
    auto& center = KeyboardNotificationCenter::defaultCenter();
    center.post(KeyboardNotification::willShow, {300.0, 0.25});
    // The pop-in rises by half the keyboard's height: 322 - 300 / 2 = 172.
    EXPECT_EQ(popIn->y(), centred - 150);
    center.post(KeyboardNotification::willShow, {1200.0, 0.25});
    // Half of 1200 would put the top at 322 - 600 = -278, so it is held at the margin of 20.
    EXPECT_EQ(popIn->y(), 20) << "the margins win over the centre";
    center.post(KeyboardNotification::willShow, {300.0, std::nullopt});
    // Had this notification been obeyed, the top would be back at 172.
    EXPECT_EQ(popIn->y(), 20) << "a notification without its duration moves nothing";
    center.post(KeyboardNotification::willHide, {std::nullopt, 0.25});
    EXPECT_EQ(popIn->y(), centred);

    ZNTAlertViewManager::dismiss();
    EXPECT_EQ(ZNTAlertViewManager::keyboardObserverCount(), 0u);
    // The centre is shared by the whole process, so an observer left behind would still be called
    // after its pop-in is gone.
    EXPECT_EQ(center.observerCount(), 0u);
}

// Gives the pixel checks a card with a real title, whose label they use to find the letters in the
// picture.
class TitledPopIn final : public ZNTMessageAlertView {
public:
    void setupView() override {
        makeContent(QStringLiteral("LOCALISATION DÉSACTIVÉE"), "test.popIn.title");
        addBody(QStringLiteral("Activez la localisation pour trouver les points de vente autour de vous."), "test.popIn.body");
        addPrimaryButton(QStringLiteral("RÉGLAGES"), "test.popIn.go", [] {});
    }
};

TEST_F(ZNTAlertViewManagerTest, ShownWithItsAnimation_TheCardAndTitleArePaintedOnScreen) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        // Set before the pop-in is made, so that its colours and the expected ones below are
        // looked up under the same appearance.
        setCurrentAppearance(appearance);
        const testsupport::ShortAnimations animations;
        auto* popIn = ZNTBaseAlertView::make<TitledPopIn>();
        ZNTAlertViewManager::show(popIn);
        ASSERT_TRUE(testsupport::animationsAtRest());
        const QImage picture = test::onScreen(window);

        const QColor card = *ResourceLookup::color(R::color::background_Primary());
        // Six pixels in from the top and right edges, clear of the text. The picture is of the
        // whole window, so the point is mapped to window coordinates.
        const QPoint corner = popIn->mapTo(&window, QPoint(popIn->width() - 6, 6));
        EXPECT_TRUE(test::near(picture.pixelColor(corner), card))
            << "the card's colour at its corner: " << picture.pixelColor(corner).name().toStdString();
        // The whole title rectangle is cut out, since the exact place of the letters is not known
        // beforehand.
        const QRect title(popIn->titleLabel()->mapTo(&window, QPoint(0, 0)), popIn->titleLabel()->size());
        const QColor ink = ResourceLookup::fontAndColor(ZNTTextStyle::f_16_black_darkblue).second.value_or(Qt::black);
        EXPECT_TRUE(test::shows(picture.copy(title), ink)) << "the title's letters";

        ZNTAlertViewManager::dismiss();
        ASSERT_TRUE(testsupport::animationsAtRest());
        flush();
    }
    // The appearance is global and would carry over into later tests.
    setCurrentAppearance(Appearance::light);
}

// A player who taps the button again while the last pop-in is still leaving sees the new one.
TEST_F(ZNTAlertViewManagerTest, ShownWhileTheLastOneLeaves_TheNewOneStaysOverItsDimming) {
    const testsupport::ShortAnimations animations;
    ZNTAlertViewManager::show(ZNTBaseAlertView::make<TitledPopIn>());
    ASSERT_TRUE(testsupport::animationsAtRest());
    ZNTAlertViewManager::dismiss();
    QPointer<ZNTMessageAlertView> again = ZNTBaseAlertView::make<TitledPopIn>();
    // The first pop-in's exit has only just begun. The queue is not run in this test, so the new
    // pop-in has to appear without waiting for a queued turn.
    ZNTAlertViewManager::show(again);
    ASSERT_TRUE(testsupport::animationsAtRest());
    // Deletes what the first pop-in's exit left behind; neither the new one nor its container may
    // go with it.
    flush();

    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(ZNTAlertViewManager::currentAlertView(), again.data());
    ASSERT_NE(ZNTAlertViewManager::containerView(), nullptr);
    EXPECT_TRUE(again->isVisible());
    const QImage picture = test::onScreen(window);
    EXPECT_LT(picture.pixelColor(5, 5).lightness(), 200) << "the window is still dimmed";
    const QPoint corner = again->mapTo(&window, QPoint(again->width() - 6, 6));
    EXPECT_TRUE(test::near(picture.pixelColor(corner), *ResourceLookup::color(R::color::background_Primary())));
}

TEST_F(ZNTAlertViewManagerTest, NothingIsShownWithoutAWindowOrAPopIn) {
    ZNTAlertViewManager::show(nullptr);
    EXPECT_EQ(ZNTAlertViewManager::containerView(), nullptr);
    ZNTAlertViewManager::setWindowProvider([] { return nullptr; });
    auto* popIn = ZNTBaseAlertView::make<SamplePopIn>(false);
    ZNTAlertViewManager::show(popIn);
    EXPECT_EQ(ZNTAlertViewManager::containerView(), nullptr);
    // Nothing was shown, so the pop-in got no container to own it and the test must delete it.
    delete popIn;
}

}  // namespace
}  // namespace quorva
