// A link out of each web page of the launched app, clicked as a player does, against
// quorva-backend: the partners page and the privacy charter inside the consent pop-in, the
// menu's forum, a page opened by a link, the winnings-transfer page. The address goes to the
// desktop's browser when there is one; the page stays as it was, painted as before, whether or
// not there is one.
#include "tests/app/DependencyInjection/LinkDoor.h"
#include "tests/app/DependencyInjection/MenuWalk.h"
#include "tests/app/DependencyInjection/PageScript.h"

#include "app/Navigation/LinkHandOff.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/CloseBar/CloseBar.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/DesktopHandlers.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TestCertificates.h"
#include "tests/Support/WebPageClick.h"

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

constexpr const char* kOutside = "https://www.example.org/";

struct WebPageLinksWalk {
    AppRun& app;
    testsupport::DesktopHandlers* browser;  // none: the desktop has no browser

    // The page of that title, loaded, its loader gone and every transition over.
    ZNTWebViewController* loadedPage(const QString& title) {
        ZNTWebViewController* page = nullptr;
        const bool shown = app.runUntil([&] {
            page = app.screen<ZNTWebViewController>();
            return page && page->appearanceState() == platform::ui::AppearanceState::appeared && page->webView() &&
                   page->webView()->isVisible();
        });
        if (!shown) return nullptr;
        if (!pageShows(app, page->webView(), "document.getElementById('title').textContent", title)) return nullptr;
        if (!app.runUntil([&] { return page->loadingView == nullptr && testsupport::animationsAtRest(); })) return nullptr;
        return page;
    }

    // What the window paints where the page is.
    QImage paintedPage(ZNTWebViewController& page) {
        QWidget& window = app.launch->window();
        const QRect area(page.view()->mapTo(&window, QPoint(0, 0)), page.view()->size());
        return window.grab(area).toImage();
    }

    // The player clicks the page's link to an outside site: the browser, when there is one, gets
    // the address; the navigation is refused and nothing else happens to the page.
    void leaveByTheOutsideLink(ZNTWebViewController& page, const QString& title, const std::string& step) {
        SCOPED_TRACE(step);
        int refused = 0;
        int failed = 0;
        QObject context;
        QObject::connect(page.webView(), &platform::ui::WebView::navigationRefused, &context, [&] { ++refused; });
        QObject::connect(page.webView(), &platform::ui::WebView::navigationEnded, &context, [&](bool ok) { failed += ok ? 0 : 1; });
        if (browser) browser->opened.clear();
        const QImage before = paintedPage(page);

        // A busy machine's renderer may drop a click that comes early; a player clicks again.
        for (int attempt = 0; attempt < 3 && refused == 0 && failed == 0; ++attempt) {
            ASSERT_TRUE(testsupport::clickPageElement(page.webView(), "outside"));
            testsupport::processEventsUntil([&] { return refused > 0 || failed > 0; }, 5000);
        }
        ASSERT_TRUE(app.runUntil([&] { return refused > 0 || failed > 0; })) << "the click reached the page";
        ASSERT_TRUE(app.runUntil([&] { return testsupport::animationsAtRest(); }));

        if (browser) {
            ASSERT_EQ(browser->opened.size(), 1u);
            EXPECT_EQ(browser->opened.front().toString().toStdString(), kOutside);
        }
        EXPECT_EQ(failed, 0) << "a refused navigation is no failed load";
        EXPECT_EQ(page.errorView(), nullptr);
        EXPECT_TRUE(page.webView()->isVisible());
        EXPECT_EQ(page.loadingView, nullptr);
        const QImage after = paintedPage(page);
        if (after != before) {
            const std::string saved = ::testing::TempDir() + "web-page-left-" + step + ".png";
            after.save(QString::fromStdString(saved));
            ADD_FAILURE() << "the page is painted otherwise than before the click: " << saved;
        }
        EXPECT_EQ(pageValue(app, page.webView(), "document.getElementById('title').textContent").toString(), title);
    }
};

class WebPageLinksLaunch : public ::testing::TestWithParam<bool> {};

TEST_P(WebPageLinksLaunch, ALinkOutOfEachWebPage_LeavesThePageAsItWas) {
    testsupport::TestCertificates certificates;
    // The winnings-transfer page is https only: the engine takes the backend's certificate by its key.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            QByteArray("--ignore-certificate-errors-spki-list=") + QByteArray::fromStdString(certificates.serverPublicKeyPin()));
    testsupport::BackendProcess backend({"--db-profile", "small", "--remote-config-entry", "kowlet_isEnabled=true",
                                         "--tls-port", "0", "--tls-cert", certificates.serverCertificateFile.string(),
                                         "--tls-key", certificates.serverKeyFile.string(), "--tls-client-ca",
                                         certificates.caCertificateFile.string(), "--tls-pages", "open"});
    ASSERT_TRUE(backend.tlsUrl());
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    LinkDoor door(app, data.path());
    std::optional<testsupport::DesktopHandlers> desktop;
    if (GetParam()) desktop.emplace();
    WebPageLinksWalk walk{app, desktop ? &*desktop : nullptr};
    MenuWalk menu{app};

    // The consent pop-in's two pages, each left by its outside link, then closed by back.
    ASSERT_NO_FATAL_FAILURE(app.passOnboarding());
    ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar() && app.consentPopin(); }));
    const struct {
        std::string link;
        QString title;
        const char* step;
    } consentPages[] = {
        {R::string::privacyPopin::paragraph1Link(), QStringLiteral("Nos partenaires"), "partners"},
        {R::string::privacyPopin::paragraph4Link(), QStringLiteral("Charte de vie privée"), "charter"},
    };
    for (const auto& consentPage : consentPages) {
        ASSERT_TRUE(app.clickLink("vod.evidavozide.privacypopin.text", QString::fromStdString(consentPage.link)));
        auto* page = walk.loadedPage(consentPage.title);
        ASSERT_NE(page, nullptr) << consentPage.step;
        ASSERT_NO_FATAL_FAILURE(walk.leaveByTheOutsideLink(*page, consentPage.title, consentPage.step));
        ASSERT_TRUE(app.click("navigation.back"));
        ASSERT_TRUE(app.runUntil([&] { return app.consentPopin() && !app.screen<ZNTWebViewController>(); }));
    }
    ASSERT_NO_FATAL_FAILURE(app.acceptAll());

    // The menu's forum.
    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.forumitem"));
    ASSERT_TRUE(menu.opened<ZNTWebViewController>());
    auto* forum = walk.loadedPage(QStringLiteral("Forum Quorva Sport"));
    ASSERT_NE(forum, nullptr);
    ASSERT_NO_FATAL_FAILURE(walk.leaveByTheOutsideLink(*forum, QStringLiteral("Forum Quorva Sport"), "forum"));
    ASSERT_TRUE(menu.back());

    // A page opened by a link, over the tabs, closed by its bar.
    LinkHandOff secondStart(LinkHandOff::socketNameFor(data.path()));
    ASSERT_TRUE(secondStart.sendToRunningInstance("quorvasport://webview?url=" + backend.url() + "/pages/info"));
    auto* linked = walk.loadedPage(QStringLiteral("Informations"));
    ASSERT_NE(linked, nullptr);
    ASSERT_NO_FATAL_FAILURE(walk.leaveByTheOutsideLink(*linked, QStringLiteral("Informations"), "webview"));
    auto* bar = qobject_cast<CloseBar*>(app.shown("vod.evidavozide.webview.closeButton"));
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect().center());
    ASSERT_TRUE(app.runUntil([&] { return !app.screen<ZNTWebViewController>() && testsupport::animationsAtRest(); }));

    // The winnings-transfer page, from its link's pop-in.
    ASSERT_TRUE(secondStart.sendToRunningInstance("quorvasport://kowlet?url=" + *backend.tlsUrl() + "/pages/virement-gains"));
    ASSERT_TRUE(app.click("errorAlert.primaryButton"));
    auto* transfer = walk.loadedPage(QStringLiteral("Virement de vos gains"));
    ASSERT_NE(transfer, nullptr);
    ASSERT_NO_FATAL_FAILURE(walk.leaveByTheOutsideLink(*transfer, QStringLiteral("Virement de vos gains"), "kow"));
    ASSERT_TRUE(menu.back());
}

INSTANTIATE_TEST_SUITE_P(Desktop, WebPageLinksLaunch, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithABrowser" : "WithoutABrowser");
                         });

}  // namespace
}  // namespace quorva::test
