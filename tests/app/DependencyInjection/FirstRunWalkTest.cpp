// A first run as a person meets it: an empty data folder, the screen animations running, and
// nothing but clicks, drags and a second start of the program. The consent pop-in answered
// through the cookie settings, the sports pages, the market-type list closed both ways, three
// outcomes, the bet-slip area closed by each of its ways, a web page opened and closed, a link
// handed over by a second start, and the window closed. No crash on the way, and no error line
// in the log.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Navigation/DeepLinkInbox.h"
#include "app/Navigation/LinkHandOff.h"
#include "app/Utils/Resources/R.h"
#include "platform/logging/LogFlag.h"
#include "platform/logging/LogSink.h"
#include "platform/logging/Logger.h"
#include "platform/storage/DataFolderLock.h"
#include "tests/Support/AppExecutable.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QProcess>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quorva::test {
namespace {

namespace fs = std::filesystem;

// Error lines of the whole run, as the console would print them.
std::ostringstream& errorLines() {
    static auto* lines = [] {
        auto* out = new std::ostringstream;
        platform::Logger::shared().addSink(platform::LogSink::stream(*out), platform::LogLevel::error);
        return out;
    }();
    return *lines;
}

// The running instance's side of a second start, as the program's entry sets it up: the data
// folder held, links from other starts taken into the inbox the coordinator reads.
struct SingleInstance {
    explicit SingleInstance(const fs::path& data)
        : lock(platform::DataFolderLock::acquire(data)), links(LinkHandOff::socketNameFor(data)) {
        links.listen([](const std::string& link) {
            if (!link.empty()) DeepLinkInbox::shared().receive(link);
        });
    }
    platform::Result<platform::DataFolderLock, platform::DataFolderLockError> lock;
    LinkHandOff links;
};

// A second start of the program over the same data folder, with `link`; its exit status.
int secondStart(AppRun& app, const fs::path& data, const std::string& backendUrl, const std::string& link) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVA_HOME", QString::fromStdString(data.string()));
    environment.insert("QUORVA_BACKEND_URL", QString::fromStdString(backendUrl));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(testsupport::appExecutable()), {QString::fromStdString(link)});
    // The first instance answers from its run loop, so the loop runs while the second one waits.
    if (!app.runUntil([&] { return process.state() == QProcess::NotRunning; })) return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(FirstRun, FromAnEmptyDataFolderThroughTheConsentToTheCartAndOutByEveryWay) {
    errorLines().str("");
    // The web engine refuses its sandbox to root, which test machines often are.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    SingleInstance instance(data.path());
    ASSERT_TRUE(instance.lock.isSuccess());
    AppRun app(data.path(), backend.url());
    DeepLinkInbox::shared().attach([delegate = app.launch->delegate()](const std::string& link) {
        delegate->openUrl(platform::Url(link));
    });
    SportsTabWalk sports{app};

    // The splash, the onboarding, then the consent pop-in over the tab bar.
    ASSERT_TRUE(app.runUntil([&] { return app.splash() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(app.passOnboarding());
    ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar() && app.consentPopin(); }));

    // The partners page inside the pop-in, and back.
    ASSERT_TRUE(app.clickLink("vod.evidavozide.privacypopin.text",
                              QString::fromStdString(R::string::privacyPopin::paragraph1Link())));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("WebViewViewController") && !app.consentPopin(); }));
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return app.consentPopin() && !app.shown("WebViewViewController"); }));

    // Configure: every switch on, the push one off again, validated.
    ASSERT_TRUE(app.click("vod.evidavozide.privacypopin.configure"));
    for (const char* name : {"trackingswitch", "optimizeadsswitch", "pushswitch", "pushswitch"}) {
        ASSERT_TRUE(app.click(std::string("vod.evidavozide.managecookies.") + name)) << name;
    }
    ASSERT_TRUE(app.click("vod.evidavozide.managecookies.validate"));
    ASSERT_TRUE(app.consentPopinClosed());
    const auto optins = ServiceLocator::require<PrivacyUseCaseProtocol>()->getOptins();
    EXPECT_EQ(optins.audienceMeasure, OptinState::optin);
    EXPECT_EQ(optins.adOptimization, OptinState::optin);
    EXPECT_EQ(optins.pushAdaptation, OptinState::optout);
    EXPECT_EQ(optins.experiencePersonalization, OptinState::optout);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.home.view"); }));
    app.launch->window().resize(390, 2400);

    // The sports tab, a sport's page, the market-type list closed by a choice and by its bar.
    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    const std::string list = "vod.evidavozide.sports.level2.marketfilter";
    ASSERT_TRUE(app.click("vod.evidavozide.sports.level2.filterButton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown(list); }));
    ASSERT_TRUE(app.click(list + "_0")) << "the whole offer, as a choice";
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(list) && app.launch->window().presentedViewControllers().empty(); }));
    ASSERT_TRUE(app.click("vod.evidavozide.sports.level2.filterButton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown(list); }));
    auto* bar = app.shown("vod.evidavozide.common.closebar");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().bottomRight() - QPoint(20, 10));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(list) && app.launch->window().presentedViewControllers().empty(); }));
    ASSERT_TRUE(sports.listLoaded());

    // Three outcomes; the bet-slip area opened by the floating button and closed by its button.
    ASSERT_EQ(sports.tapOutcomesOfEvents(3).size(), 3u);
    const auto areaGone = [&] {
        return app.runUntil([&] {
            return !app.shown("ror.ozerezuzora.ravaz.demat") && app.launch->window().presentedViewControllers().empty();
        });
    };
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(3));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(areaGone()) << "closed by its button";

    // Again, closed by a drag down its grab area.
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(3));
    auto* grabber = app.shown("ror.ozerezuzora.ravaz.demat.grabber");
    ASSERT_NE(grabber, nullptr);
    QTest::mousePress(grabber, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseMove(grabber, QPoint(102, 100));
    QTest::mouseRelease(grabber, Qt::LeftButton, {}, QPoint(104, 200));
    ASSERT_TRUE(areaGone()) << "closed by a drag";

    // Again, emptied by its bin, closed by the empty cart's button.
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(3));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.headerbinbutton"));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.emptycartbutton"));
    ASSERT_TRUE(areaGone()) << "closed by the empty cart's button";

    // A second start hands its link over and ends; the link lands in this one.
    EXPECT_EQ(secondStart(app, data.path(), backend.url(), "quorvasport://home"), 0);
    ASSERT_TRUE(app.runUntil([&] { return app.tabBar()->selectedIndex() == 0 && app.shown("vod.evidavozide.home.view"); }));

    // The window closed as the window manager asks.
    QCloseEvent close;
    QCoreApplication::sendEvent(app.launch->window().windowHandle(), &close);
    ASSERT_TRUE(app.runUntil([&] { return !app.launch->window().isVisible(); }));
    DeepLinkInbox::shared().detach();

    platform::Logger::shared().flush();
    EXPECT_EQ(errorLines().str(), "") << "no error line in the log";
}

}  // namespace
}  // namespace quorva::test
