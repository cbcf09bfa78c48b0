// Links handed to the running app by other starts, through the data folder's socket, while
// one screen after another covers the tabs: each reaches its destination, with the screen
// animations running.
#include "tests/app/DependencyInjection/LinkDoor.h"

#include "app/Navigation/LinkHandOff.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"
#include "app/Utils/Views/CloseBar/CloseBar.h"
#include "tests/app/DependencyInjection/PageScript.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

constexpr const char* kBetSlipArea = "ror.ozerezuzora.ravaz.demat";

TEST(LinksLaunch, ALinkWhileAWebPageShows_ThenOneWhileTheBetSlipAreaShows_EachReachesItsDestination) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    LinkDoor door(app, data.path());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    LinkHandOff secondStart(LinkHandOff::socketNameFor(data.path()));

    const auto nothingPresented = [&] { return app.launch->window().presentedViewControllers().empty(); };
    const auto pageShown = [&] {
        auto* page = app.screen<ZNTWebViewController>();
        return page && page->appearanceState() == platform::ui::AppearanceState::appeared && !app.shown(kBetSlipArea);
    };
    const auto areaShown = [&] { return app.shown(kBetSlipArea) != nullptr && app.screen<ZNTWebViewController>() == nullptr; };
    const auto onTab = [&](int index) {
        return [&app, index] {
            return !app.shown(kBetSlipArea) && app.screen<ZNTWebViewController>() == nullptr && app.tabBar() &&
                   app.tabBar()->selectedIndex() == index;
        };
    };
    struct Step {
        const char* shownBefore;
        std::string link;
        std::function<bool()> reached;
    };
    const std::string page = "quorvasport://webview?url=" + backend.url() + "/pages/info";
    const std::vector<Step> steps{
        {"home", page, pageShown},
        {"a web page", "quorvasport://betslip", areaShown},
        {"the bet-slip area", "quorvasport://openbets", onTab(1)},
        {"the open-bets tab", page, pageShown},
        {"a web page", "quorvasport://betslip", areaShown},
        {"the bet-slip area", page, pageShown},
        {"a web page", page, pageShown},
        {"a web page", "quorvasport://home", onTab(0)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.link + " while " + step.shownBefore + " shows");
        ASSERT_TRUE(secondStart.sendToRunningInstance(step.link));
        ASSERT_TRUE(app.runUntil(step.reached));
    }
    EXPECT_TRUE(app.runUntil(nothingPresented));
}

// Whether the area of the window holds more than one colour: something is drawn there.
bool inked(const QImage& area) {
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (area.pixel(x, y) != area.pixel(0, 0)) return true;
        }
    }
    return false;
}

// Links to web pages close together, as a browser or a flood of starts hands them over, while
// the pages before them still slide in or out: the app lives on and shows the last link's page,
// alone, painted with its close bar.
TEST(LinksLaunch, WebPageLinksCloseTogether_ShowTheLastLinksPage) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    for (const int gap : {0, 50, 150, 300}) {
        SCOPED_TRACE(std::to_string(gap) + " ms apart");
        std::string last;
        for (int i = 0; i < 5; ++i) {
            last = backend.url() + "/pages/info?lien=" + std::to_string(gap) + "-" + std::to_string(i);
            const QByteArray encoded = QUrl::toPercentEncoding(QString::fromStdString(last));
            app.launch->delegate()->openUrl(platform::Url("quorvasport://webview?url=" + encoded.toStdString()));
            // The run loop's time between two links.
            if (gap > 0) QTest::qWait(gap);
        }
        ZNTWebViewController* page = nullptr;
        ASSERT_TRUE(app.runUntil([&] {
            page = app.screen<ZNTWebViewController>();
            return page && page->model().url.absoluteString() == last &&
                   page->appearanceState() == platform::ui::AppearanceState::appeared &&
                   app.launch->window().presentedViewControllers().size() == 1 && testsupport::animationsAtRest();
        })) << "the last link's page, alone over the tabs";
        EXPECT_TRUE(pageShows(app, page->webView(), "document.getElementById('title').textContent",
                              QStringLiteral("Informations")));
        auto* bar = qobject_cast<CloseBar*>(app.shown("vod.evidavozide.webview.closeButton"));
        ASSERT_NE(bar, nullptr);
        QWidget& window = app.launch->window();
        const QRect label(bar->mapTo(&window, bar->labelRect().topLeft()), bar->labelRect().size());
        EXPECT_TRUE(inked(window.grab(label).toImage())) << "the close bar's word painted";
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect().center());
        ASSERT_TRUE(app.runUntil([&] {
            return app.launch->window().presentedViewControllers().empty() && testsupport::animationsAtRest();
        }));
    }
}

}  // namespace
}  // namespace quorva::test
