// The splash screen's own behaviour offscreen: the partner row, the two state views, the retry
// button and the retry when the network comes back.
#include "app/Feature/SplashScreen/Presentation/SplashScreenViewController.h"

#include "app/Utils/Images/RemoteImage.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"
#include "tests/Support/QtEventLoop.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Keeps the attached view and counts start() calls; the appearance callbacks do nothing. It never
// calls back into the screen, so a change of state comes from the controller or from the test
// itself.
class CountingPresenter final : public SplashScreenPresenterProtocol {
public:
    void attachView(SplashScreenViewProtocol* view) override { attached = view; }
    void detachView() override { attached = nullptr; }
    void start() override { ++starts; }
    void viewWillAppear() override {}
    void viewDidAppear() override {}
    void viewDidDisappear() override {}

    SplashScreenViewProtocol* attached = nullptr;
    int starts = 0;
};

// The application base comes first, so it exists before the window member is built and is torn
// down after it.
struct SplashScreenView : testsupport::WithApplication, ::testing::Test {
    SplashScreenView() {
        platform::ui::Animations::setEnabled(false);
        // The lambda reads the field at each call, so a test simulates losing or finding the
        // network by changing reachable and then calling checkReachability().
        screen = std::make_shared<SplashScreenViewController>(
            presenter, SplashScreenViewController::Services{{}, {}, [this] { return reachable; }, queue});
        window.resize(390, 720);
        window.setRootViewController(screen);
        // Once the window is shown the chain has started by itself, so every test begins with
        // starts at 1.
        window.makeKeyAndVisible();
    }
    QList<RemoteImageView*> logos() {
        // A widget released with deleteLater() stays a child until its deferred delete event is
        // delivered. Without this flush, logos of the previous row could still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen->partnersStackView()->findChildren<RemoteImageView*>();
    }
    static std::vector<SplashScreenPartnerUIModel> partners(int count) {
        std::vector<SplashScreenPartnerUIModel> list;
        for (int i = 0; i < count; ++i) list.push_back({*platform::Url::fromString("http://127.0.0.1:9/logo" + std::to_string(i))});
        return list;
    }

    // Members are destroyed in reverse order, so the flag, queue and presenter outlive both the
    // window and the test's reference to the screen.
    bool reachable = true;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<CountingPresenter> presenter = std::make_shared<CountingPresenter>();
    platform::ui::Window window;
    std::shared_ptr<SplashScreenViewController> screen;
};

TEST_F(SplashScreenView, LoadingStartsTheChainAndAttachesTheScreen) {
    EXPECT_EQ(presenter->starts, 1);
    EXPECT_EQ(presenter->attached, screen.get());
    EXPECT_TRUE(screen->isLoading());
    EXPECT_TRUE(platform::ui::findByAccessibilityIdentifier<QWidget>(&window, "vod.evidavozide.splashScreen.loadingView")->isVisible());
    EXPECT_FALSE(platform::ui::findByAccessibilityIdentifier<QWidget>(&window, "vod.evidavozide.splashScreen.errorView")->isVisible());
    EXPECT_TRUE(screen->animationView()->hasAnimation());
}

TEST_F(SplashScreenView, ThePartnerRowIsReplacedOnEachListAndItsTitleHiddenWhenEmpty) {
    auto* title = platform::ui::findByAccessibilityIdentifier<QWidget>(&window, "vod.evidavozide.splashScreen.partners.title");
    ASSERT_NE(title, nullptr);
    // Five logos, then two, then none: a row that appended instead of replacing would hold seven
    // after the second call.
    screen->showPartners(partners(5));
    ASSERT_EQ(logos().size(), 5);
    for (auto* logo : logos()) EXPECT_EQ(logo->size(), QSize(60, 72));
    EXPECT_TRUE(title->isVisible());
    screen->showPartners(partners(2));
    EXPECT_EQ(logos().size(), 2);
    screen->showPartners({});
    EXPECT_TRUE(logos().empty());
    EXPECT_FALSE(title->isVisible());
}

TEST_F(SplashScreenView, TheRetryButtonAndTheNetworkComingBackRestartTheChainOnlyFromTheErrorView) {
    // Shows the error view without touching the count, which is why the click below takes starts
    // from 1 to 2.
    screen->setLoading(false);
    auto* retry = platform::ui::findByAccessibilityIdentifier<QAbstractButton>(&window, "vod.evidavozide.splashScreen.retry");
    ASSERT_TRUE(retry && retry->isVisible());
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_EQ(presenter->starts, 2);
    EXPECT_TRUE(screen->isLoading());

    // Lost and found again while loading: nothing.
    reachable = false;
    screen->checkReachability();
    reachable = true;
    screen->checkReachability();
    EXPECT_EQ(presenter->starts, 2);

    // Lost and found again while the error view shows: a retry without a tap.
    screen->setLoading(false);
    // The loss alone must not retry. The count moves from 2 to 3 at the later check, which finds
    // the network back while the error view is still up.
    reachable = false;
    screen->checkReachability();
    EXPECT_EQ(presenter->starts, 2);
    reachable = true;
    screen->checkReachability();
    EXPECT_EQ(presenter->starts, 3);
    EXPECT_TRUE(screen->isLoading());
}

}  // namespace
}  // namespace quorva
