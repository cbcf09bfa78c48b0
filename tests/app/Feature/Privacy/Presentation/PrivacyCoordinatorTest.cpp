/*
 * Runs a PrivacyCoordinator over a real window and navigation stack, and checks which screens it
 * pushes, which links it sends outside and how it closes. Tests build a PopinStack, whose screen
 * builders are swapped so that the cookie settings are a CookiesPage and outside links land in a
 * vector. They call navigate, webViewControllerShouldNavigateTo or dismiss, then read the top of
 * the stack, the collected addresses and the app coordinator's log. Dismissal finishes during
 * later Qt events, so the dismiss tests pump the event loop before they check anything.
 */
#include "app/Feature/Privacy/Presentation/PrivacyCoordinator.h"

#include "app/Utils/PopIn/ZNTAlertViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Window.h"
#include "tests/Support/Fakes/RecordingAppCoordinator.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

// A page of the cookie settings, made by the coordinator's screen builder; it remembers who
// its coordinator is.
class CookiesPage final : public platform::ui::ViewController {
public:
    explicit CookiesPage(std::weak_ptr<PrivacyCoordinatorProtocol> coordinator) : coordinator(std::move(coordinator)) {}
    // Weak, so a page on the stack does not keep the coordinator alive; a test locks it to compare
    // it with the fixture's own.
    std::weak_ptr<PrivacyCoordinatorProtocol> coordinator;
};

// The pop-in's card presented over a window in its own stack, and its coordinator.
struct PopinStack {
    // Members are initialised in declaration order, so this one has to stay first: the comma
    // expression sets up the application and fonts before the animations and window below are
    // built.
    bool ready = (testsupport::ensureApplication(), ZNTDesignSystem::testing::ensureFonts(), true);
    testsupport::ShortAnimations animations;
    InMemoryConfiguration configuration;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<RecordingAppCoordinator> app = std::make_shared<RecordingAppCoordinator>();
    std::vector<std::string> openedOutside;
    platform::ui::Window window;
    std::shared_ptr<platform::ui::NavigationController> stack;
    // Declared last and so released first, before the stack, the window and the vector that the
    // outside-link builder writes to.
    std::shared_ptr<PrivacyCoordinator> coordinator;

    PopinStack() {
        // Set before a test can push a web page, because Qt WebEngine reads the variable when it
        // starts.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        window.resize(390, 700);
        window.setRootViewController(std::make_shared<platform::ui::ViewController>());
        window.makeKeyAndVisible();
        // The stack is presented over the window's root, which is why the dismiss tests watch the
        // root's presentedViewController.
        stack = presentAlert(*window.rootViewController(), std::make_shared<platform::ui::ViewController>(), false, true);
        PrivacyCoordinator::Screens screens;
        screens.makeManageCookies = [](std::weak_ptr<PrivacyCoordinatorProtocol> owner) {
            return std::make_shared<CookiesPage>(std::move(owner));
        };
        // Captures the fixture by address, so a PopinStack must stay where it was built for as
        // long as the coordinator can call this.
        screens.openOutside = [this](const platform::Url& url) { openedOutside.push_back(url.absoluteString()); };
        screens.mainQueue = queue;
        coordinator = std::make_shared<PrivacyCoordinator>(stack, app, configuration.configuration, screens);
    }
    // The pointer does not own the page; it holds good only while the page stays alive on the
    // stack.
    platform::ui::ViewController* top() const { return stack->topViewController(); }
};

TEST(PrivacyCoordinator, Pages_ArePushedInThePopinsStackWithTheBarShownOverThem) {
    PopinStack f;
    EXPECT_TRUE(f.stack->isNavigationBarHidden());

    f.coordinator->navigate(PrivacyDestination::manageCookies);
    auto* cookies = dynamic_cast<CookiesPage*>(f.top());
    ASSERT_NE(cookies, nullptr);
    EXPECT_EQ(cookies->coordinator.lock(), f.coordinator) << "the settings leave through the pop-in's coordinator";
    EXPECT_FALSE(f.stack->isNavigationBarHidden());
    f.stack->popViewController(false);
    EXPECT_TRUE(f.stack->isNavigationBarHidden()) << "the card shows again without a bar";

    struct Case {
        PrivacyDestination destination;
        platform::Url url;
        std::string title;
        std::string errorMessage;
    };
    // Expected addresses come from the same configuration the coordinator was given, so the cases
    // hold whatever values it carries.
    for (const auto& c : {Case{PrivacyDestination::partners, f.configuration.configuration->privacyPartnersUrl(),
                               R::string::partners::title(), R::string::partners::error()},
                          Case{PrivacyDestination::privateLifeCharter, f.configuration.configuration->privacyPolicyUrl(),
                               R::string::privateLifeCharter::pageTitle(), R::string::privateLifeCharter::error()}}) {
        SCOPED_TRACE(c.title);
        f.coordinator->navigate(c.destination);
        auto* page = dynamic_cast<ZNTWebViewController*>(f.top());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->model().url, c.url);
        EXPECT_EQ(page->model().title, c.title);
        // An assertion rather than an expectation, since the next two lines dereference the
        // optional.
        ASSERT_TRUE(page->model().errorInformation);
        EXPECT_EQ(page->model().errorInformation->errorTitle, R::string::common::error());
        EXPECT_EQ(page->model().errorInformation->errorMessage, c.errorMessage);
        EXPECT_FALSE(f.stack->isNavigationBarHidden());
        // Back to the card, so that the next case has to show the bar itself instead of finding it
        // left shown by this page.
        f.stack->popViewController(false);
    }
}

TEST(PrivacyCoordinator, LinksInAPage_OpenTheCookieSettingsHereAndAnythingElseOutside) {
    PopinStack f;
    f.coordinator->navigate(PrivacyDestination::partners);
    auto* page = dynamic_cast<ZNTWebViewController*>(f.top());
    ASSERT_NE(page, nullptr);

    // False tells the page not to load the address itself; the coordinator has already dealt with
    // it.
    EXPECT_FALSE(f.coordinator->webViewControllerShouldNavigateTo(*page, platform::Url("https://www.example.com/vendors")));
    EXPECT_EQ(f.openedOutside, (std::vector<std::string>{"https://www.example.com/vendors"}));
    // An outside link pushes nothing: the same page is still on top.
    EXPECT_EQ(f.top(), page);

    // The address may come inside another, and lower-cased.
    EXPECT_FALSE(f.coordinator->webViewControllerShouldNavigateTo(
        *page, platform::Url("https://www.example.com/redirect?to=QUORVASPORT://cookies")));
    EXPECT_NE(dynamic_cast<CookiesPage*>(f.top()), nullptr);
    // Still one entry, so the cookie address opened the settings without also going outside.
    EXPECT_EQ(f.openedOutside.size(), 1u);
}

TEST(PrivacyCoordinator, Dismiss_ClosesTheWholeStackThenHandsBackToTheApp) {
    PopinStack f;
    // With a page above the card, dismissing has to close more than the top screen.
    f.coordinator->navigate(PrivacyDestination::manageCookies);
    f.coordinator->dismiss();
    // The stack slides away; the app hears of it once it has gone.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !f.app->log.empty(); }));
    EXPECT_EQ(f.window.rootViewController()->presentedViewController(), nullptr);
    EXPECT_EQ(f.app->log, (std::vector<std::string>{"privacy finished"}));

    // Once the stack is gone there is nothing to push or close.
    const std::weak_ptr<platform::ui::NavigationController> gone = f.stack;
    // The fixture's own pointer would keep the stack alive. Once it is dropped, the weak copy
    // shows whether anything else, the coordinator included, still holds it.
    f.stack.reset();
    // The window lets a dismissed screen go once the event that closed it has returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(gone.expired());
    f.coordinator->navigate(PrivacyDestination::manageCookies);
    f.coordinator->dismiss();
    // The count stays at one: dismissing again without a stack does not report a second finish.
    EXPECT_EQ(f.app->log.size(), 1u);
}

TEST(PrivacyCoordinator, Dismiss_WithTheAppGone_ClosesTheStackOnly) {
    PopinStack f;
    // No log is left to wait on, so the wait below watches the root's presented screen instead.
    f.app.reset();
    f.coordinator->dismiss();
    ASSERT_TRUE(testsupport::processEventsUntil(
        [&] { return f.window.rootViewController()->presentedViewController() == nullptr; }));
}

}  // namespace
}  // namespace quorva::test
