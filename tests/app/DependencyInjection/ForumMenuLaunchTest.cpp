// The menu's forum page and the push client's debugger of the launched app against
// quorva-backend: a member logging in or out inside the forum is reflected on the push profile,
// which the debugger shows, and which it closes.
#include "tests/app/DependencyInjection/LinkDoor.h"
#include "tests/app/DependencyInjection/MenuWalk.h"
#include "tests/app/DependencyInjection/PageScript.h"

#include "app/Feature/Match/ForumFeature/Presentation/ForumWebViewPresenter.h"
#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"
#include "app/Navigation/LinkHandOff.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include "platform/push/PushDebugViewController.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorva::test {
namespace {

// The member's state the forum keeps in its pages' storage, then the page loaded again, as the
// forum's own log-in and log-out do.
QString forumState(const std::string& currentUser) {
    return QString::fromStdString("localStorage.setItem('veskbep-state', JSON.stringify({currentUser: " + currentUser +
                                  "})); location.reload(); 'ok'");
}

// The push identity needs the push consent: the pop-in is accepted.
TEST(ForumMenuLaunch, AMemberLoggingInAndOutOnTheMenusForum_ReachesThePushProfile_WhichTheDebuggerShows) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    // A developer's build, whose links may open the debuggers.
    AppRun app(data.path(), backend.url(), [](AppEnvironment::Sources& sources) {
        if (!sources.configurations) return;
        auto& debug = sources.configurations->debug;
        if (!debug) debug = std::make_shared<DebugConfiguration>();
        debug->allowSettingLinksString = "YES";
    });
    LinkDoor door(app, data.path());
    ASSERT_NO_FATAL_FAILURE(app.reachHome(AppRun::ConsentAnswer::acceptAll));
    MenuWalk menu{app};

    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.forumitem"));
    ASSERT_TRUE(menu.opened<ZNTWebViewController>());
    auto* forum = menu.top<ZNTWebViewController>();
    EXPECT_NE(std::dynamic_pointer_cast<ForumWebViewPresenter>(forum->presenter()), nullptr);
    ASSERT_TRUE(pageShows(app, forum->webView(), "document.getElementById('title').textContent",
                          QStringLiteral("Forum Quorva Sport")));

    const auto push = ServiceLocator::require<BatchServiceProtocol>();
    const struct {
        const char* name;
        std::string currentUser;
        std::optional<std::string> identifier;
    } steps[] = {
        {"logged in", "{isLogged: true, account: {id: 77}}", "QZ77"},
        {"logged out", "{isLogged: false}", std::nullopt},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        pageValue(app, forum->webView(), forumState(step.currentUser));
        EXPECT_TRUE(app.runUntil([&] { return push->customUserId() == step.identifier; }));
    }
    pageValue(app, forum->webView(), forumState("{isLogged: true, account: {id: 314}}"));
    ASSERT_TRUE(app.runUntil([&] { return push->customUserId() == std::optional<std::string>("QZ314"); }));

    // The debugger, opened by its link, shows the profile and closes.
    LinkHandOff secondStart(LinkHandOff::socketNameFor(data.path()));
    ASSERT_TRUE(secondStart.sendToRunningInstance("quorvasport://batch"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.pushDebugger.close"); }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    auto* profile = qobject_cast<QLabel*>(app.shown("vod.evidavozide.pushDebugger.profile"));
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->text().contains(QStringLiteral("Utilisateur : QZ314"))) << profile->text().toStdString();
    auto* close = qobject_cast<QPushButton*>(app.shown("vod.evidavozide.pushDebugger.close"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(showsWholeText(app.launch->window(), close, close->text()));
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.pushDebugger"); }));
}

}  // namespace
}  // namespace quorva::test
