// The application delegate over recording collaborators: the launch order, the foreground
// rule, the life-cycle broadcast and the routing of links and notifications.
#include "app/Utils/Helpers/AppLifecycleObserving.h"
#include "platform/logging/Logger.h"
#include "tests/Support/Fakes/RecordingAppLifecycleObserver.h"
#include "tests/app/QuorvaSportAppDelegate/AppDelegateFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

namespace quorva::test {
namespace {

using Entries = std::vector<std::string>;

// Runs the launch over collaborators that write to one shared log, once after a clean run and once
// after a crash. The whole log is compared, so a missing, extra or moved step fails the test.
TEST(QuorvaSportAppDelegateTest, Launch_RegistersFirstThenRunsEveryStepInOrderAndStartsTheCoordinatorLast) {
    for (const bool crashed : {false, true}) {
        SCOPED_TRACE(crashed ? "after a crash" : "after a clean run");
        AppDelegateFixture f;
        // Must be set before the launch, which asks for it as its third step.
        f.crashlytics->crashed = crashed;

        EXPECT_TRUE(f.delegate->didFinishLaunching({}));

        Entries expected{"register modules", "resolve CrashlyticsService", "crashlytics.didCrash"};
        // A crash adds two entries right after the question whether there was one, and before
        // console logging is set up; the rest of the sequence stays the same.
        if (crashed) expected.insert(expected.end(), {"resolve AppRatingRepository", "appRating.setAppHasCrashed"});
        expected.insert(expected.end(),
                        {"set up console logging", "resolve FirebaseRemoteConfigRepository", "resolve VersionCopyToSettingsUseCase",
                         "version.copyToSettings", "set up keyboard", "set up image cache", "set up animation player",
                         "register fonts", "resolve DeeplinkLauncherUseCase", "launcher.handle none", "resolve PrivacyUseCase",
                         "resolve TagCommanderService", "tagCommander.start", "privacy.initializeTracking",
                         "resolve AppCoordinator"});
        EXPECT_EQ(f.log.entries, expected);
        // The coordinator started: the window shows the splash screen.
        EXPECT_TRUE(f.coordinator.window->visible);
        EXPECT_EQ(f.coordinator.window->rootScreen(), AppScreen::Kind::splash);
        // The launch itself sets this date, although the app has not been in the background. The
        // clock does not move by itself, so the two times are equal.
        EXPECT_EQ(f.delegate->dateEnterBackground(), f.clock->date());
        // The in-app defaults of the remote configuration are loaded.
        EXPECT_EQ(f.coordinator.config.configuration->splashRefreshSessionMinutes(), 20);
        // The code-expiry reminder's category, and the delegate answering for notifications.
        ASSERT_EQ(f.notifications.categories().size(), 1u);
        const auto& category = f.notifications.categories().front();
        EXPECT_EQ(category.identifier, "com.krx.quorvasport.betslip");
        ASSERT_EQ(category.actions.size(), 1u);
        EXPECT_EQ(category.actions[0].identifier, "show");
        EXPECT_EQ(category.actions[0].title, "Ouvrir");
        EXPECT_EQ(category.actions[0].options, 4);
        // Compares addresses: the notification centre must hold this very delegate, not an equal
        // one.
        EXPECT_EQ(f.notifications.delegate().get(), f.delegate.get());
    }
}

// Covers the launch link in two forms: the launcher gets it whole, while the log gets it without
// query and fragment. The fixture is built without a coordinator, so the same rows also show that
// the launch succeeds without one.
TEST(QuorvaSportAppDelegateTest, Launch_HandsTheLaunchLinkToTheLauncherAndWorksWithoutCoordinator) {
    struct Row {
        std::optional<std::string> url;
        std::string handled;
        // The launch log line: the link without its query and fragment, which may carry identifiers.
        std::string logged;
    };
    std::ostringstream console;
    // The logger is shared by the whole process, so its sinks are replaced by one that writes into
    // this test's stream.
    platform::Logger::shared().removeAllSinks();
    platform::Logger::shared().addSink(platform::LogSink::stream(console), platform::LogLevel::info);
    // Text that does not parse as a link reaches the launcher as none, yet is still logged as it
    // was given.
    for (const Row& row :
         {Row{"quorvasport://launcher/PROD?preview=42", "launcher.handle quorvasport://launcher/PROD?preview=42",
              "LaunchOptions: [url: quorvasport://launcher/PROD]"},
          Row{"quorvasport://event/12#session=7f3a", "launcher.handle quorvasport://event/12#session=7f3a",
              "LaunchOptions: [url: quorvasport://event/12]"},
          Row{"not a url", "launcher.handle none", "LaunchOptions: [url: not a url]"}}) {
        SCOPED_TRACE(*row.url);
        // Emptied for each row, so that a line from the row before cannot satisfy the search.
        console.str("");
        AppDelegateFixture f(false);
        EXPECT_TRUE(f.delegate->didFinishLaunching(LaunchOptions{row.url}));
        EXPECT_TRUE(f.log.contains(row.handled));
        // Flushed before the text is read, so that lines the logger still holds are part of it.
        platform::Logger::shared().flush();
        const std::string logged = console.str();
        EXPECT_NE(logged.find(row.logged), std::string::npos) << logged;
        // Searches everything logged during the launch, not just the launch line, so that no other
        // line gives the query or fragment away.
        EXPECT_EQ(logged.find("preview=42"), std::string::npos) << logged;
        EXPECT_EQ(logged.find("session=7f3a"), std::string::npos) << logged;
        EXPECT_EQ(f.delegate->appCoordinator(), nullptr);
        EXPECT_FALSE(f.coordinator.window->visible);
        // Without a coordinator, links and the foreground change nothing and report as usual.
        f.log.entries.clear();
        f.delegate->willEnterForeground();
        // The link is reported as handled even though there is no coordinator to follow it.
        EXPECT_TRUE(f.delegate->openUrl(platform::Url("quorvasport://sports")));
        EXPECT_FALSE(f.log.contains("offer.cancel"));
    }
    // The sink writes into a stream that ends with this test, so it must leave the shared logger
    // first.
    platform::Logger::shared().removeAllSinks();
}

// The time spent in the background decides between refreshing and restarting, and the limit itself
// still counts as a refresh. With 20 minutes, 1200 seconds refresh and 1201 restart; with 0
// minutes, a single second is enough to restart.
TEST(QuorvaSportAppDelegateTest, Foreground_RefreshesInPlaceUpToTheLimitAndRestartsBeyondIt) {
    struct Row {
        std::int64_t minutes;
        int elapsedSeconds;
        bool restarts;
    };
    // A refresh cancels each download before scheduling it again, so that no earlier schedule runs
    // beside the new one. The results also get their context and attempt count set anew in
    // between.
    const Entries refresh{"offer.cancel",       "offer.schedule",      "results.cancel",
                          "results.context periodic", "results.attempts 0", "results.schedule"};
    // A restart first forgets when both downloads last ran, then cancels them. Nothing is
    // scheduled at this point.
    const Entries restart{"offer.lastFetchDate none", "results.lastFetchDate none", "offer.cancel", "results.cancel"};
    for (const Row& row : {Row{20, 1200, false}, Row{20, 1201, true}, Row{0, 1, true}}) {
        SCOPED_TRACE(std::to_string(row.minutes) + " min, " + std::to_string(row.elapsedSeconds) + " s");
        AppDelegateFixture f;
        // With the splash screen as root the foreground would neither refresh nor restart, so the
        // app is first taken on to the tab bar.
        f.launchedOnTabBar();
        // Replaces the default of 20 minutes that is in place after the launch.
        f.coordinator.config.setValue("splash_refreshSessionMinutes", row.minutes);

        f.delegate->didEnterBackground();
        // Both downloads are cancelled before the databases are closed.
        EXPECT_EQ(f.log.calls(), (Entries{"offer.cancel", "results.cancel", "close databases"}));
        f.log.entries.clear();
        f.clock->advance(std::chrono::seconds(row.elapsedSeconds));
        f.delegate->willEnterForeground();

        EXPECT_EQ(f.log.calls(), row.restarts ? restart : refresh);
        // Compares two truth values, so it checks both that a restart shows the splash screen and
        // that a refresh does not.
        EXPECT_EQ(f.coordinator.window->rootScreen() == AppScreen::Kind::splash, row.restarts);
    }
}

// While the splash screen is still up, the start is under way, so neither coming to the foreground
// nor a launcher link may begin another one.
TEST(QuorvaSportAppDelegateTest, SplashAsRoot_NeitherTheForegroundNorALauncherLinkRestartsOrReschedules) {
    AppDelegateFixture f;
    f.delegate->didFinishLaunching({});
    f.log.entries.clear();
    // Five hours are far beyond the default limit of 20 minutes, so the splash screen alone holds
    // the restart back.
    f.clock->advance(std::chrono::hours(5));

    f.delegate->willEnterForeground();
    EXPECT_TRUE(f.delegate->openUrl(platform::Url("quorvasport://launcher/PROD")));

    // A restart raises this count, so zero shows that the first window content was left in place.
    EXPECT_EQ(f.coordinator.window->retirements, 0);
    for (const auto& entry : f.log.entries) EXPECT_FALSE(entry.starts_with("offer") || entry.starts_with("results")) << entry;
    // The link still reaches the launcher; just the restart that would follow it is left out.
    EXPECT_TRUE(f.log.contains("launcher.handle quorvasport://launcher/PROD"));
}

// Registration does not replay the current state. The early observer sees all three changes, while
// the late one, registered after the second, sees the third alone.
TEST(QuorvaSportAppDelegateTest, ActivityChanges_ReachEveryRegisteredObserverAndALateOneOnlyFromTheNextChange) {
    AppDelegateFixture f;
    f.delegate->didFinishLaunching({});
    auto early = std::make_shared<RecordingAppLifecycleObserver>();
    f.coordinator.broadcaster->registerObserver<AppLifecycleObserving>(early);

    f.delegate->willResignActive();
    f.delegate->didBecomeActive();
    auto late = std::make_shared<RecordingAppLifecycleObserver>();
    f.coordinator.broadcaster->registerObserver<AppLifecycleObserving>(late);
    EXPECT_TRUE(late->calls.empty());
    f.delegate->willResignActive();

    EXPECT_EQ(early->calls, (Entries{"resign", "active", "resign"}));
    EXPECT_EQ(late->calls, (Entries{"resign"}));
}

TEST(QuorvaSportAppDelegateTest, OpenUrl_LauncherLinksRestartAndEveryOtherLinkGoesToTheCoordinator) {
    struct Row {
        std::string url;
        bool launcher;
    };
    for (const Row& row : {Row{"quorvasport://launcher/PROD?preview=7", true}, Row{"https://launcher/PROD", false},
                           Row{"quorvasport://sports/sport/12", false}, Row{"quorvasport://nowhere", false}}) {
        SCOPED_TRACE(row.url);
        AppDelegateFixture f;
        f.launchedOnTabBar();
        // Read once the tab bar is up, so that screens replaced on the way there do not count as
        // an effect of the link.
        const int retirementsBefore = f.coordinator.window->retirements;

        EXPECT_TRUE(f.delegate->openUrl(platform::Url(row.url)));

        // Analytics and the widget hear of each link in full, query included, whether or not it
        // restarts the app.
        EXPECT_TRUE(f.log.contains("analytics.open " + row.url));
        EXPECT_TRUE(f.log.contains("widget.url " + row.url));
        EXPECT_EQ(f.log.contains("launcher.handle " + row.url), row.launcher);
        // A restart cancels both downloads and shows the splash screen again.
        EXPECT_EQ(f.log.contains("offer.cancel") && f.log.contains("results.cancel"), row.launcher);
        EXPECT_EQ(f.coordinator.window->retirements > retirementsBefore, row.launcher);
    }
    // A link the coordinator maps reaches its tab.
    AppDelegateFixture f;
    f.launchedOnTabBar();
    f.delegate->openUrl(platform::Url("quorvasport://sports/sport/12"));
    EXPECT_EQ(f.coordinator.tabBar()->selected, 2);
}

// Goes through the answers given to the system: a shortcut counts as handled when it carries a
// link, and a web activity when the adjust service turns its address into one.
TEST(QuorvaSportAppDelegateTest, ShortcutsAndWebActivities_ReportWhetherTheyWereHandled) {
    AppDelegateFixture f(false);
    f.delegate->didFinishLaunching({});
    std::vector<bool> completions;
    const auto complete = [&](bool handled) { completions.push_back(handled); };

    // An empty link reports false; a real one reports true even though the fixture has no
    // coordinator.
    f.delegate->performShortcut({"", "Empty"}, complete);
    f.delegate->performShortcut({"quorvasport://mybets", "Mes paris"}, complete);
    EXPECT_EQ(completions, (std::vector<bool>{false, true}));

    // The activity type is wrong here, so the address it carries does not help.
    EXPECT_FALSE(f.delegate->continueUserActivity({"com.example.other", std::string("https://quorva.link.example/a")}));
    // The type is right this time, but there is no adjust service yet to convert the address.
    EXPECT_FALSE(f.delegate->continueUserActivity({UserActivity::kBrowsingWeb, std::string("https://quorva.link.example/a")}));
    // Set after the launch and still used by the calls below, so the delegate must look the
    // service up when it needs it.
    f.tracking->adjustService = std::make_shared<RecordingAdjust>(f.log);
    EXPECT_FALSE(f.delegate->continueUserActivity({UserActivity::kBrowsingWeb, std::nullopt}));
    // The service is there but has no conversion to offer, so the activity stays unhandled until
    // the next line sets one.
    EXPECT_FALSE(f.delegate->continueUserActivity({UserActivity::kBrowsingWeb, std::string("https://quorva.link.example/a")}));
    f.tracking->adjustService->conversion = "quorvasport://mybets";
    EXPECT_TRUE(f.delegate->continueUserActivity({UserActivity::kBrowsingWeb, std::string("https://quorva.link.example/a")}));
    EXPECT_TRUE(f.log.contains("adjust.open https://quorva.link.example/a"));

    f.delegate->didRegisterForRemoteNotifications("TOKEN");
    EXPECT_TRUE(f.log.contains("adjust.token TOKEN"));
}

// Both the category and the action decide. The reminder's button and a plain tap on it open the
// codes, dismissing it does not, and the same button name under another category does nothing.
TEST(QuorvaSportAppDelegateTest, Notifications_ShowEachInTheForegroundAndOnlyTheReminderOpensTheCodes) {
    struct Row {
        std::string category;
        std::string action;
        bool opensCodes;
    };
    for (const Row& row : {Row{"com.krx.quorvasport.betslip", "show", true},
                           Row{"com.krx.quorvasport.betslip", NotificationResponse::kDefaultActionIdentifier, true},
                           Row{"com.krx.quorvasport.betslip", "com.apple.UNNotificationDismissActionIdentifier", false},
                           Row{"push.other", "show", false}}) {
        SCOPED_TRACE(row.category + " " + row.action);
        AppDelegateFixture f;
        f.delegate->didFinishLaunching({});

        // Starts at a value the check does not accept, so a completion that is not called fails
        // the test.
        int options = -1;
        f.delegate->willPresent({"n1", {}}, [&](int given) { options = given; });
        EXPECT_EQ(options, 6);

        int completions = 0;
        f.delegate->didReceive({{"n1", {}}, row.category, row.action}, [&] { ++completions; });
        // The completion must be called exactly once on each path, including those that open
        // nothing.
        EXPECT_EQ(completions, 1);
        // The launch leaves the splash screen as root, so the destination is looked for among what
        // the coordinator keeps for later.
        const auto& stored = f.coordinator.coordinator->storedDeepLinkDestination();
        if (row.opensCodes) {
            ASSERT_TRUE(stored.has_value());
            EXPECT_EQ(*stored, AppCoordinatorDestination(AppDestination::Demat{DematCoordinatorDestination{DematDestination::MyQrCodes{}}}));
        } else {
            EXPECT_FALSE(stored.has_value());
        }
    }
}

}  // namespace
}  // namespace quorva::test
