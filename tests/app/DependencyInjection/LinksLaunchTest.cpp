// Links handed to the running app by other starts, through the data folder's socket, while
// one screen after another covers the tabs: each reaches its destination, with the screen
// animations running.
#include "tests/app/DependencyInjection/LinkDoor.h"

#include "app/Navigation/LinkHandOff.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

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

}  // namespace
}  // namespace quorva::test
