#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"

#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Navigation/WebView/WebViewTrackingUseCase.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenter.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewUseCase.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/WebPageClick.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/core/Clock.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

constexpr const char* kConsent = R"({"1":true,"2":false,"note":"l'avis"})";

// Answers every navigation away from the page with no, and keeps the addresses it was asked about.
class RefusingDelegate final : public ZNTWebViewControllerDelegate {
public:
    bool webViewControllerShouldNavigateTo(ZNTWebViewController&, const platform::Url& url) override {
        asked.push_back(url.absoluteString());
        return false;
    }
    std::vector<std::string> asked;
};

// The shared web screen presented in its own navigation stack, as the app shows web pages, over
// pages served by the backend stand-in; what the page shows is read back through its DOM.
class ZNTWebViewControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start(); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }

    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << "backend not started: " << testsupport::SuiteBackend::startError;
        setCurrentAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(false);
        configuration.setValue("webviewAllowlist", platform::JsonValue::array({"127.0.0.1"}));
    }

    // The backend serves its pages over plain http on this machine.
    std::shared_ptr<ZNTWebViewController> show(const std::string& url, bool trustsPlainLoopback = true,
                                               std::optional<WebViewErrorInformation> errorInformation = std::nullopt) {
        auto screen = std::make_shared<ZNTWebViewController>(
            WebViewUIModel{platform::Url(url), "Aide", std::move(errorInformation)}, true, queue);
        WebViewTrackingSources sources{[] { return std::string("AAAA-1111"); }, [] { return std::nullopt; },
                                       [] { return std::string("app-token"); }, [] { return std::string(kConsent); },
                                       [] { return std::nullopt; }};
        screen->setPresenter(std::make_shared<ZNTWebViewPresenter>(
            std::make_shared<ZNTWebViewUseCase>(configuration.configuration,
                                                ZNTWebViewUseCase::Settings{trustsPlainLoopback, {"127.0.0.1"}}),
            std::make_shared<WebViewTrackingUseCase>(sources)));
        // The web view is made with the screen's appearance; the handlers the page posts to go on it first.
        auto& webView = screen->makeWebViewIfNeeded();
        webView.addScriptMessageHandler("nativeMessageHandler", [this](const QVariant& body) { messages.push_back(body); });
        webView.addScriptMessageHandler("onForumProfileClicked", [this](const QVariant& body) { messages.push_back(body); });
        QObject::connect(&webView, &platform::ui::WebView::navigationEnded,
                         [this](bool ok) { ++(ok ? finishedLoads : failedLoads); });
        QObject::connect(&webView, &platform::ui::WebView::navigationRefused, [this] { ++refusedNavigations; });
        return screen;
    }

    // The window as painted once the page has loaded and its loader has gone. The engine paints
    // no pixels offscreen: what shows is what the app paints over and around the page.
    QImage settledPicture(ZNTWebViewController& screen) {
        queue->advance(std::chrono::milliseconds(300));
        queue->runUntilIdle();
        EXPECT_EQ(screen.loadingView, nullptr);
        return window->grab().toImage();
    }

    // The page stays as it was: no load failed, no error page, the page's widget shown, the
    // window painted as before, and the page's own content and address.
    void expectThePageStays(ZNTWebViewController& screen, const QImage& before, const std::string& step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(failedLoads, 0);
        EXPECT_EQ(screen.errorView(), nullptr);
        EXPECT_TRUE(screen.webView()->isVisible());
        // The engine's own area is left out: what it draws is the engine's, not the app's.
        QImage painted = window->grab().toImage();
        QImage was = before;
        const QRect page(screen.webView()->mapTo(window.get(), QPoint(0, 0)), screen.webView()->size());
        for (QImage* picture : {&painted, &was}) {
            QPainter blank(picture);
            blank.fillRect(page, Qt::black);
        }
        if (painted != was) {
            const std::string saved = ::testing::TempDir() + "page-stays-" + std::to_string(++savedPictures) + ".png";
            painted.save(QString::fromStdString(saved));
            ADD_FAILURE() << "the window is painted otherwise than before the navigation: " << saved;
        }
        EXPECT_EQ(evaluate(screen, "document.getElementById('title').textContent").toString(), "Passerelle");
        EXPECT_EQ(screen.webView()->url().toString().toStdString(), testsupport::SuiteBackend::url() + "/pages/bridge");
    }

    // Waits for the end of `count` refused navigations in all, or for a load that failed instead.
    bool waitForRefusals(int count) {
        return testsupport::processEventsUntil([&] { return refusedNavigations >= count || failedLoads > 0; }, 30000);
    }

    void present(const std::shared_ptr<ZNTWebViewController>& screen) {
        window->resize(390, 700);
        window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
        window->makeKeyAndVisible();
    }

    // Runs a script in the page and waits for its answer.
    QVariant evaluate(ZNTWebViewController& screen, const QString& script) {
        std::optional<QVariant> answer;
        screen.webView()->evaluateJavaScript(script, [&](const QVariant& result) { answer = result; });
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return answer.has_value(); }));
        return answer.value_or(QVariant());
    }

    // Every decision the screen takes from now on, seen on its way: the address and whether it loads.
    using Decisions = std::vector<std::pair<std::string, bool>>;
    static std::shared_ptr<Decisions> recordDecisions(ZNTWebViewController& screen) {
        auto decided = std::make_shared<Decisions>();
        auto decide = screen.webView()->decidePolicy;
        screen.webView()->decidePolicy = [decided, decide](const platform::ui::WebView::NavigationRequest& request) {
            const bool loads = decide(request);
            decided->emplace_back(request.url.toString().toStdString(), loads);
            return loads;
        };
        return decided;
    }

    bool waitForLoads(int count) {
        return testsupport::processEventsUntil([&] { return finishedLoads + failedLoads >= count; }, 30000);
    }

    bool applicationReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    test::InMemoryConfiguration configuration;
    std::unique_ptr<platform::ui::Window> window = std::make_unique<platform::ui::Window>();
    std::vector<QVariant> messages;
    int finishedLoads = 0;
    int failedLoads = 0;
    int refusedNavigations = 0;
    int savedPictures = 0;
};

TEST_F(ZNTWebViewControllerTest, BackendPage_ReachesTheScriptHandlers) {
    auto screen = show(testsupport::SuiteBackend::url() + "/pages/bridge");
    present(screen);
    ASSERT_TRUE(waitForLoads(1));
    ASSERT_EQ(failedLoads, 0);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return messages.size() >= 2; }));
    EXPECT_EQ(messages[0].toString(), "webViewCallBack");
    EXPECT_EQ(messages[1].toMap().value("id").toString(), "vesk");
    EXPECT_EQ(messages[1].toMap().value("userId").toInt(), 42);
    EXPECT_EQ(evaluate(*screen, "document.getElementById('handlers').textContent").toString(),
              "nativeMessageHandler:yes,onForumProfileClicked:yes");

    // The loader goes 0.3 s after the end of the load; the bar closes the presented page.
    EXPECT_NE(screen->loadingView, nullptr);
    queue->advance(std::chrono::milliseconds(300));
    queue->runUntilIdle();
    EXPECT_EQ(screen->loadingView, nullptr);
    auto* bar = platform::ui::findByAccessibilityIdentifier<QAbstractButton>(screen->view(),
                                                                             "vod.evidavozide.webview.closeButton");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(screen->webView()->bottomContentInset(), 50);
}

TEST_F(ZNTWebViewControllerTest, TrustedPage_GetsTheIdentifiersAfterEveryLoad_EscapedIntact) {
    auto screen = show(testsupport::SuiteBackend::url() + "/pages/bridge");
    present(screen);
    ASSERT_TRUE(waitForLoads(1));
    EXPECT_EQ(evaluate(*screen, "localStorage.getItem('sitename')").toString(), "QSZN_IOS_MOB");
    EXPECT_EQ(evaluate(*screen, "localStorage.getItem('idfa')").toString(), "AAAA-1111");
    // The consent arrives as the SDK gave it, quotes and all.
    EXPECT_EQ(evaluate(*screen, "localStorage.getItem('optinCategories')").toString().toStdString(), kConsent);
    EXPECT_TRUE(evaluate(*screen, "localStorage.getItem('idfv')").isNull());

    // Without a delegate a link is followed, and the next page gets the identifiers again.
    evaluate(*screen, "localStorage.clear(); document.getElementById('other').click(); true");
    ASSERT_TRUE(waitForLoads(2));
    EXPECT_EQ(evaluate(*screen, "document.getElementById('title').textContent").toString(), "Autre page");
    EXPECT_EQ(evaluate(*screen, "localStorage.getItem('sitename')").toString(), "QSZN_IOS_MOB");
}

TEST_F(ZNTWebViewControllerTest, WithDelegate_ClickedLinksElsewhereAreHandedOver_ScriptedOnesNot_AndThePageStays) {
    auto delegate = std::make_shared<RefusingDelegate>();
    auto screen = show(testsupport::SuiteBackend::url() + "/pages/bridge");
    screen->setDelegate(delegate);
    present(screen);
    ASSERT_TRUE(waitForLoads(1));
    const QImage before = settledPicture(*screen);
    const auto decided = recordDecisions(*screen);
    // The page's own script clicks a link and moves itself: refused, nobody asked.
    evaluate(*screen, "document.getElementById('other').click(); true");
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return decided->size() >= 1; }));
    ASSERT_TRUE(waitForRefusals(1));
    expectThePageStays(*screen, before, "after the script's click");
    evaluate(*screen, "location.href = '/pages/other'; true");
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return decided->size() >= 2; }));
    ASSERT_TRUE(waitForRefusals(2));
    expectThePageStays(*screen, before, "after the script's move");
    EXPECT_TRUE(delegate->asked.empty());
    // The person's clicks, on a plain link and on one opening a new window: both are asked
    // about, neither loads.
    ASSERT_TRUE(testsupport::clickPageElement(screen->webView(), "other"));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return delegate->asked.size() >= 1; }));
    ASSERT_TRUE(waitForRefusals(3));
    expectThePageStays(*screen, before, "after the person's click");
    ASSERT_TRUE(testsupport::clickPageElement(screen->webView(), "popup"));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return delegate->asked.size() >= 2; }));
    ASSERT_TRUE(waitForRefusals(4));
    expectThePageStays(*screen, before, "after the person's click opening a window");
    EXPECT_EQ(delegate->asked, (std::vector<std::string>{testsupport::SuiteBackend::url() + "/pages/other",
                                                         testsupport::SuiteBackend::url() + "/pages/other"}));
}

TEST_F(ZNTWebViewControllerTest, PageNavigations_OffTheList_OnlyAPersonsClickInTheMainFrameOpensTheBrowser) {
    const std::string port = testsupport::SuiteBackend::url().substr(testsupport::SuiteBackend::url().rfind(':'));
    enum class By { personsClick, scriptsClick, scriptsAddress, subframe, scriptsWindow };
    const struct {
        std::string target;
        By by;
        bool toBrowser;
    } cases[] = {
        {"https://ailleurs.example/page", By::personsClick, true},
        {"https://ailleurs.example/page", By::scriptsClick, false},
        {"https://ailleurs.example/page", By::scriptsAddress, false},
        {"https://ailleurs.example/page", By::subframe, false},
        {"https://ailleurs.example/page", By::scriptsWindow, false},
        {"http://localhost" + port + "/pages/other", By::personsClick, false},
        {"http://127.0.0.2" + port + "/pages/other", By::personsClick, false},
        {"file:///etc/hostname", By::personsClick, false},
        {"smb://partage.example/public", By::personsClick, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target + " by " + std::to_string(static_cast<int>(c.by)));
        window = std::make_unique<platform::ui::Window>();
        finishedLoads = failedLoads = refusedNavigations = 0;
        auto screen = show(testsupport::SuiteBackend::url() + "/pages/bridge");
        std::vector<std::string> opened;
        screen->setOpenInBrowser([&](const platform::Url& url) { opened.push_back(url.absoluteString()); });
        present(screen);
        ASSERT_TRUE(waitForLoads(1));
        // A link to the target, first on the page.
        evaluate(*screen, QString::fromStdString("var a = document.createElement('a'); a.id = 'target'; a.href = '" +
                                                 c.target + "'; a.textContent = 'Ailleurs'; a.style.cssText = "
                                                 "'display:block;font-size:40px;padding:20px';"
                                                 "document.body.insertBefore(a, document.body.firstChild); true"));
        const QImage before = settledPicture(*screen);
        const auto decided = recordDecisions(*screen);
        switch (c.by) {
            case By::personsClick:
                // A busy machine's renderer may drop a click that comes before the new link's first
                // frame; a person whose click did nothing clicks again.
                for (int attempt = 0; attempt < 3; ++attempt) {
                    ASSERT_TRUE(testsupport::clickPageElement(screen->webView(), "target"));
                    if (c.target.rfind("http", 0) != 0 ||
                        testsupport::processEventsUntil([&] { return !decided->empty(); }, 3000)) {
                        break;
                    }
                }
                break;
            case By::scriptsClick: evaluate(*screen, "document.getElementById('target').click(); true"); break;
            case By::scriptsAddress: evaluate(*screen, QString::fromStdString("location.href = '" + c.target + "'; true")); break;
            case By::subframe:
                evaluate(*screen, QString::fromStdString("var f = document.createElement('iframe'); f.src = '" + c.target +
                                                         "'; document.body.appendChild(f); true"));
                break;
            case By::scriptsWindow: evaluate(*screen, QString::fromStdString("window.open('" + c.target + "'); true")); break;
        }
        // Schemes the engine does not navigate to never ask; the others are asked once.
        const bool asks = c.target.rfind("http", 0) == 0;
        if (asks) {
            ASSERT_TRUE(testsupport::processEventsUntil([&] { return !decided->empty(); }));
            EXPECT_EQ(decided->front(), std::make_pair(c.target, false));
        }
        EXPECT_EQ(opened, c.toBrowser ? std::vector<std::string>{c.target} : std::vector<std::string>{});
        // A main-frame navigation asked about ends, refused; a subframe's is no navigation of the page.
        if (asks && c.by != By::subframe) {
            ASSERT_TRUE(waitForRefusals(1));
        }
        expectThePageStays(*screen, before, "after the navigation");
    }
}

// A press of the person's that hit no link is not kept for the page's own later click: seconds
// after it, the page's timer clicking a link off the list opens nothing; a click on the link
// itself still opens it, once.
TEST_F(ZNTWebViewControllerTest, PressOnNoLink_IsNotSpentByThePagesClickSecondsLater) {
    auto screen = show(testsupport::SuiteBackend::url() + "/pages/bridge");
    std::vector<std::string> opened;
    screen->setOpenInBrowser([&](const platform::Url& url) { opened.push_back(url.absoluteString()); });
    auto clock = std::make_shared<platform::ManualClock>();
    screen->webView()->setClock(clock);
    present(screen);
    ASSERT_TRUE(waitForLoads(1));
    evaluate(*screen, "var a = document.createElement('a'); a.id = 'target'; a.href = 'https://ailleurs.example/lien';"
                      "a.textContent = 'Ailleurs'; a.style.cssText = 'display:block;font-size:40px;padding:20px';"
                      "document.body.insertBefore(a, document.body.firstChild); true");
    const auto decided = recordDecisions(*screen);

    // The person clicks the page's text, which is no link; seven seconds later the page's own
    // timer clicks the link.
    ASSERT_TRUE(testsupport::clickPageElement(screen->webView(), "handlers"));
    clock->advance(std::chrono::seconds(7));
    evaluate(*screen, "document.getElementById('target').click(); true");
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !decided->empty(); }));
    EXPECT_EQ(decided->front(), std::make_pair(std::string("https://ailleurs.example/lien"), false));
    EXPECT_EQ(opened, std::vector<std::string>{});

    // The person's click on the link opens it.
    for (int attempt = 0; attempt < 3 && opened.empty(); ++attempt) {
        ASSERT_TRUE(testsupport::clickPageElement(screen->webView(), "target"));
        testsupport::processEventsUntil([&] { return !opened.empty(); }, 3000);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://ailleurs.example/lien"});
}

TEST_F(ZNTWebViewControllerTest, PageMovingItselfOverAndOver_OpensNothing_APersonsClickOpensTheBrowserOnce) {
    auto screen = show(testsupport::SuiteBackend::url() + "/pages/bridge");
    std::vector<std::string> opened;
    screen->setOpenInBrowser([&](const platform::Url& url) { opened.push_back(url.absoluteString()); });
    present(screen);
    ASSERT_TRUE(waitForLoads(1));
    const auto decided = recordDecisions(*screen);
    // The page keeps changing its address, elsewhere, by a script and by a scripted click.
    evaluate(*screen, "var a = document.createElement('a'); a.id = 'target'; a.href = 'https://ailleurs.example/lien';"
                      "a.textContent = 'Ailleurs'; a.style.cssText = 'display:block;font-size:40px;padding:20px';"
                      "document.body.insertBefore(a, document.body.firstChild); var n = 0;"
                      "setInterval(function () { if (++n % 2) { location.href = 'https://ailleurs.example/' + n; }"
                      " else { a.click(); } }, 0); true");
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return decided->size() >= 20; }));
    EXPECT_EQ(opened, std::vector<std::string>{});
    // The person clicks the link once: one opening, however many navigations follow. The
    // page's next navigation may claim the click before the link's does, as its own click
    // handler could.
    ASSERT_TRUE(testsupport::clickPageElement(screen->webView(), "target"));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !opened.empty(); }));
    const std::size_t afterClick = decided->size();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return decided->size() >= afterClick + 20; }));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().rfind("https://ailleurs.example/", 0), 0u) << opened.front();
    evaluate(*screen, "for (var i = 1; i < 99999; i++) clearInterval(i); true");
}

TEST_F(ZNTWebViewControllerTest, NotAllowedAndFailedLoads_ShowTheirPages) {
    // Not on the list: nothing loads, the page only offers to close.
    configuration.setValue("webviewAllowlist", platform::JsonValue::array());
    // Pushed onto an existing stack, the screen has no close bar.
    auto refused = show(testsupport::SuiteBackend::url() + "/pages/bridge");
    auto stack = std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
    window->resize(390, 700);
    window->setRootViewController(stack);
    window->makeKeyAndVisible();
    stack->pushViewController(refused, false);
    EXPECT_EQ(refused->closeButton()->parent(), nullptr);
    EXPECT_EQ(refused->webView()->bottomContentInset(), 0);
    ASSERT_NE(refused->errorView(), nullptr);
    EXPECT_EQ(refused->errorView()->title()->toStdString(), QString::fromStdString(R::string::webview::errorTitle()).toUpper().toStdString());
    // The primary button shows its title in capitals.
    EXPECT_EQ(refused->errorView()->button()->text(), QString::fromStdString(R::string::common::done()).toUpper());
    EXPECT_EQ(finishedLoads + failedLoads, 0);

    // A closed port fails: the retry page shows the upper-cased title, above the close bar's
    // content; retry removes it and shows the loader again.
    configuration.setValue("webviewAllowlist", platform::JsonValue::array({"127.0.0.1"}));
    window = std::make_unique<platform::ui::Window>();
    auto failing = show("http://127.0.0.1:1/", true, WebViewErrorInformation{"Oups", "Réessayez plus tard."});
    present(failing);
    ASSERT_TRUE(waitForLoads(1));
    ASSERT_NE(failing->errorView(), nullptr);
    EXPECT_EQ(failing->errorView()->title(), std::optional<QString>("OUPS"));
    EXPECT_EQ(failing->errorView()->message(), std::optional<QString>("Réessayez plus tard."));
    queue->advance(std::chrono::milliseconds(300));
    queue->runUntilIdle();
    EXPECT_EQ(failing->loadingView, nullptr);
    QTest::mouseClick(failing->errorView()->button(), Qt::LeftButton);
    EXPECT_EQ(failing->errorView(), nullptr);
    EXPECT_NE(failing->loadingView, nullptr);
}

}  // namespace
}  // namespace quorva
