// The forum's screens over the backend stand-in's forum pages: what the pages may load, and
// which messages open a member's profile.
#include "app/Feature/Match/ForumFeature/Presentation/ForumProfileViewController.h"
#include "tests/Support/Fakes/RecordingMatchTracking.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabViewController.h"

#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "tests/Support/ShortAnimations.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorva {
namespace {

// Gives the same address whatever the event. Having no labels is enough here, as these tests look
// at the page and not at its tracking.
class FixedForum final : public ForumTabUseCaseProtocol {
public:
    explicit FixedForum(platform::Url url) : m_url(std::move(url)) {}
    std::optional<platform::Url> getForumUrl(std::int64_t, ForumSourcePageType) override { return m_url; }
    std::optional<ForumEventLabels> eventLabels(std::int64_t, ForumSourcePageType) override { return std::nullopt; }

private:
    platform::Url m_url;
};

class NoIdentity final : public ForumWebViewUseCaseProtocol {
public:
    void updateUserIdentifierIfNeeded(const std::optional<platform::JsonValue>&, const std::optional<std::string>&) override {}
};

// The script must be something a page can evaluate, so it is a bare expression with no effect.
class NoIdentifiers final : public WebViewTrackingUseCaseProtocol {
public:
    std::string localStorageScripts() const override { return "true"; }
};

class RecordingForumCoordinator final : public ForumCoordinatorProtocol {
public:
    void goToForumProfile(std::int64_t userId) override { profiles.push_back(userId); }
    std::vector<std::int64_t> profiles;
};

// Runs the real screen in a window, with a real web view loading pages from a local backend. SetUp
// returns only once the first page has loaded and the animations have ended, so a test can
// evaluate scripts at once. The backend is shared by the whole suite, while the screen, window and
// recorders are new for each test.
class ForumTabViewControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start(); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }

    void SetUp() override {
        // GTEST_FAIL also returns from SetUp, so no screen is built against a backend that does
        // not answer, and the start error is what gets reported.
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << "backend not started: " << testsupport::SuiteBackend::startError;
        const std::string base = testsupport::SuiteBackend::url() + "/forum/app/625/channel/1085/metaProducts/metaProductId/";
        auto presenter = std::make_shared<ForumTabPresenter>(std::make_shared<FixedForum>(platform::Url(base + "4242")),
                                                             std::make_shared<test::RecordingMatchTracking>(),
                                                             std::make_shared<NoIdentifiers>(),
                                                             std::make_shared<NoIdentity>(), platform::Url(base));
        presenter->setCoordinator(coordinator);
        screen = std::make_shared<ForumTabViewController>(4242, ForumSourcePageType::match, presenter, queue);
        // Made before its appearance, to count the first load too.
        QObject::connect(&screen->makeWebViewIfNeeded(), &platform::ui::WebView::navigationEnded, [this](bool ok) { ++(ok ? loads : failures); });
        window->resize(390, 700);
        window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
        window->makeKeyAndVisible();
        // Either outcome ends the wait. A failed load is then reported straight away by the check
        // on failures below, not by running out of time.
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return loads + failures >= 1; }, 30000));
        ASSERT_TRUE(testsupport::animationsAtRest());
        ASSERT_EQ(failures, 0);
    }

    // Turns the web view's later answer into a return value by running the event loop until the
    // callback has fired. If none comes in time, the test is marked as failed and an invalid value
    // is returned.
    QVariant evaluate(const QString& script) {
        std::optional<QVariant> answer;
        screen->webView()->evaluateJavaScript(script, [&](const QVariant& result) { answer = result; });
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return answer.has_value(); }));
        return answer.value_or(QVariant());
    }

    // The comma expression loads the fonts and then yields true. As the first member, it runs
    // before the window and the other members below are built.
    bool applicationReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    testsupport::ShortAnimations animations;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::unique_ptr<platform::ui::Window> window = std::make_unique<platform::ui::Window>();
    std::shared_ptr<ForumTabViewController> screen;
    std::shared_ptr<RecordingForumCoordinator> coordinator = std::make_shared<RecordingForumCoordinator>();
    // A shorthand for the recorder's list. It is bound to the coordinator's member, so it has to
    // be declared after the coordinator.
    std::vector<std::int64_t>& profiles = coordinator->profiles;
    int loads = 0;
    int failures = 0;
};

// The screen's decisions on what its page tries to open: the forum's origin only, in every frame.
void expectKeepsToTheForumsOrigin(BaseWebViewController& screen) {
    const std::string own = testsupport::SuiteBackend::url();
    const std::string other = "http://localhost" + own.substr(own.rfind(':'));
    std::vector<std::pair<std::string, bool>> decided;
    // The screen's own policy is copied, called and recorded, and its answer is returned
    // unchanged. The page therefore behaves as it would without the recorder.
    auto decide = screen.webView()->decidePolicy;
    screen.webView()->decidePolicy = [&, decide](const platform::ui::WebView::NavigationRequest& request) {
        const bool loads = decide(request);
        decided.emplace_back((request.isMainFrame ? "main " : "sub ") + request.url.toString().toStdString(), loads);
        return loads;
    };
    const auto evaluate = [&](const QString& script) {
        std::optional<QVariant> answer;
        screen.webView()->evaluateJavaScript(script, [&](const QVariant& result) { answer = result; });
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return answer.has_value(); }));
        return answer.value_or(QVariant());
    };
    const QString title = evaluate("document.getElementById('title').textContent").toString();
    // Two cases move the main page and two add a frame. Only the last is allowed: its relative
    // address resolves to the forum's own origin. Each script ends in true, so what comes back is
    // a plain value and not a page element.
    const struct {
        std::string script;
        std::pair<std::string, bool> decision;
    } cases[] = {
        {"location.href = '" + other + "/pages/other'; true", {"main " + other + "/pages/other", false}},
        {"location.href = 'https://ailleurs.example/'; true", {"main https://ailleurs.example/", false}},
        {"var f = document.createElement('iframe'); f.src = '" + other + "/pages/other'; document.body.appendChild(f); true",
         {"sub " + other + "/pages/other", false}},
        {"var f = document.createElement('iframe'); f.src = '/forum/app/625/user/5'; document.body.appendChild(f); true",
         {"sub " + own + "/forum/app/625/user/5", true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        decided.clear();
        evaluate(QString::fromStdString(c.script));
        // The script's answer can arrive before the navigation request does, so the decision is
        // waited for separately.
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return !decided.empty(); }));
        EXPECT_EQ(decided.front(), c.decision);
        // The title was read before the cases. Finding it unchanged shows that the main page was
        // not replaced, whichever frame made the request.
        EXPECT_EQ(evaluate("document.getElementById('title').textContent").toString(), title);
    }
}

TEST_F(ForumTabViewControllerTest, Navigations_KeepToTheForumsOrigin_InEveryFrame) {
    expectKeepsToTheForumsOrigin(*screen);
}

TEST_F(ForumTabViewControllerTest, MemberProfile_KeepsToTheForumsOrigin_InEveryFrame) {
    test::InMemoryConfiguration configuration;
    // The profile screen gets its base from the configuration, and 77 is appended to it, so this
    // page has the same origin as the forum tab.
    configuration.setValue("forum_profileUrl", testsupport::SuiteBackend::url() + "/forum/app/625/user/");
    auto profile = std::make_shared<ForumProfileViewController>(
        77, std::make_shared<ForumProfilePresenter>(std::make_shared<ForumProfileUseCase>(configuration.configuration)), queue);
    int ended = 0;
    // Connected before the window shows the screen, or the end of the first load could be missed.
    QObject::connect(&profile->makeWebViewIfNeeded(), &platform::ui::WebView::navigationEnded, [&](bool) { ++ended; });
    window = std::make_unique<platform::ui::Window>();
    window->resize(390, 700);
    window->setRootViewController(std::make_shared<ZNTNavigationController>(profile));
    window->makeKeyAndVisible();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return ended >= 1; }, 30000));
    expectKeepsToTheForumsOrigin(*profile);
}

// The foreign message is posted first and the forum's own second. If the listener ignored the
// origin, 66 would be recorded ahead of 77.
TEST_F(ForumTabViewControllerTest, ProfileMessages_OnlyFromTheForumsOriginOpenAProfile) {
    // The listener alone: every frame may load here.
    screen->webView()->decidePolicy = [](const platform::ui::WebView::NavigationRequest&) { return true; };
    // A frame of another (opaque) origin posts a member's message to the forum page, and is done.
    evaluate("var f = document.createElement('iframe'); f.setAttribute('sandbox', 'allow-scripts');"
             "f.srcdoc = \"<script>parent.postMessage({id: 'vesk', userId: 66}, '*');</script>\";"
             "f.onload = function () { document.body.setAttribute('data-frame', 'loaded'); };"
             "document.body.appendChild(f); true");
    // The frame's load event comes after its inline script has run, so its message is already
    // posted when the forum's page sends its own.
    ASSERT_TRUE(testsupport::processEventsUntil(
        [&] { return evaluate("document.body.getAttribute('data-frame')").toString() == "loaded"; }));
    // The forum's own page posts its member's.
    evaluate("tapMember(77); true");
    // The wait stops at the first profile opened, whichever it is, and the comparison then
    // requires it to be 77 alone.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !profiles.empty(); }));
    EXPECT_EQ(profiles, std::vector<std::int64_t>{77});
}

}  // namespace
}  // namespace quorva
