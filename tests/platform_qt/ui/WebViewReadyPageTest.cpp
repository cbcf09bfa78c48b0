// A page made ahead at a quiet moment: the next view of its pool takes it and behaves as with a
// page of its own (its loads, its navigation policy, the page's messages); a view of the other
// pool makes its own.
#include "tests/platform_qt/ui/UiTestSupport.h"

#include "platform/ui/WebView.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtWidgets/QLayout>

#include <optional>
#include <string>
#include <vector>

namespace platform::ui::testing {
namespace {

class WebViewReadyPage : public UiTest {
protected:
    // The engine refuses its sandbox to root.
    WebViewReadyPage() { qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); }

    quorva::test::TemporaryDirectory m_folder;
};

TEST_F(WebViewReadyPage, TheNextViewOfItsPoolTakesIt_AndLoadsDecidesAndHearsTheNewPage) {
    constexpr bool kPool = false;
    QObject holder;
    WebView::readyPage(kPool, holder);
    EXPECT_TRUE(WebView::isEngineStarted(kPool)) << "the page needs the engine started";
    ASSERT_TRUE(WebView::isPageReady(kPool));
    WebView::readyPage(kPool, holder);
    EXPECT_TRUE(WebView::isPageReady(kPool)) << "asked again: the same page waits";

    WebView other(!kPool);
    EXPECT_TRUE(WebView::isPageReady(kPool)) << "a view of the other pool left it";

    WebView view(kPool);
    EXPECT_FALSE(WebView::isPageReady(kPool)) << "the view took it";
    std::vector<std::string> asked;
    view.decidePolicy = [&](const WebView::NavigationRequest& request) {
        if (request.isMainFrame) asked.push_back(request.url.fileName().toStdString());
        return request.url.fileName() != QLatin1String("refused.html");
    };
    std::vector<QString> messages;
    view.addScriptMessageHandler("page", [&](const QVariant& body) { messages.push_back(body.toString()); });
    std::vector<bool> ended;
    int refused = 0;
    QObject::connect(&view, &WebView::navigationEnded, &view, [&](bool ok) { ended.push_back(ok); });
    QObject::connect(&view, &WebView::navigationRefused, &view, [&] { ++refused; });
    view.resize(320, 240);
    view.show();
    ASSERT_NE(view.layout()->itemAt(0), nullptr);
    EXPECT_TRUE(view.layout()->itemAt(0)->widget()->isVisible()) << "the page's widget shows with its view";

    view.loadHtml(QStringLiteral("<p>page</p><script>window.webkit.messageHandlers.page.postMessage('shown');"
                                 "setTimeout(function () { location.href = 'refused.html'; }, 0);</script>"),
                  {QStringLiteral("ready"), QString::fromStdString(m_folder.path().string())}, QStringLiteral("index.html"));
    ASSERT_TRUE(processEventsUntil([&] { return !messages.empty() && refused == 1; }, 60000));
    EXPECT_EQ(ended, std::vector<bool>{true});
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("shown")});
    EXPECT_FALSE(asked.empty()) << "the view decides the page's navigations";
    EXPECT_EQ(asked.back(), "refused.html");
    EXPECT_EQ(view.url().fileName(), QStringLiteral("index.html")) << "the refused page's address kept";
}

// A page no view took goes with its holder, while the application runs: left to the
// application's end, its view crashed the process as it went.
TEST_F(WebViewReadyPage, APageNoViewTook_GoesWithItsHolder_AndTheProcessEndsCleanly) {
    {
        QWidget holder;
        WebView::readyPage(true, holder);
        ASSERT_TRUE(WebView::isPageReady(true));
        processEventsUntil([] { return false; }, 300);
    }
    EXPECT_FALSE(WebView::isPageReady(true));
    QWidget again;
    WebView::readyPage(true, again);
    EXPECT_TRUE(WebView::isPageReady(true)) << "another one can wait";
}

}  // namespace
}  // namespace platform::ui::testing
