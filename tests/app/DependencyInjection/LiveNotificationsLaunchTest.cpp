// The live-score notification settings on a first run against quorva-backend, by real events:
// reached by the my-bets banner's link with the consent refused, and by the side menu, where the
// cookies pop-in leads to the consent given and a sport's type turned on reaches the push profile,
// and where, with the app's reminders turned off, the notifications pop-in leads to their switch.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Feature/Tracking/Service/BatchService.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/SettingsSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr const char* kSwitch = "vod.evidavozide.livenotifications.toggle.switch";
constexpr const char* kSports = "vod.evidavozide.livenotifications.sportrows.headertitle";

class LiveNotificationsLaunch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start({"--db-profile", "small"}); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }
    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << testsupport::SuiteBackend::startError;
    }
};

SettingsSwitch* generalSwitch(AppRun& app) { return dynamic_cast<SettingsSwitch*>(app.shown(kSwitch)); }

// What a label shows, whichever way its text was set.
QString shownText(AppRun& app, const char* identifier) {
    auto* label = qobject_cast<QLabel*>(app.shown(identifier));
    return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QString();
}

QString alertTitle(AppRun& app) { return shownText(app, "errorAlert.title"); }

// The installation's push profile, as the push service keeps it.
std::shared_ptr<platform::PushClient> pushClient() {
    const auto batch = std::dynamic_pointer_cast<BatchService>(ServiceLocator::require<TrackingServiceProtocol>()->batch());
    return batch ? batch->client() : nullptr;
}

std::optional<bool> storedOptin() {
    const auto client = pushClient();
    if (!client) return std::nullopt;
    const auto attributes = client->attributes();
    const auto found = attributes.find("is_optin_livescore");
    const bool* flag = found == attributes.end() ? nullptr : std::get_if<bool>(&found->second);
    return flag ? std::optional(*flag) : std::nullopt;
}

TEST_F(LiveNotificationsLaunch, BannerLink_OpensTheSettings_WhereSwitchingOnWithoutConsentShowsTheCookiesPopIn) {
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());

    // My bets, in the bet-slip area: the banner above the empty list.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.fabbutton"));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mybets.tabheader"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.livenotifications.banner.toggle") != nullptr; }));
    ASSERT_TRUE(app.clickLink("vod.evidavozide.livenotifications.banner.toggle.text",
                              QString::fromStdString(R::string::liveNotifications::bannerToggleTextLink())));

    // The general settings, over the home tab: off, no sports.
    ASSERT_TRUE(app.runUntil([&] { return generalSwitch(app) != nullptr && !app.shown("ror.ozerezuzora.ravaz.mybets.tabheader"); }));
    EXPECT_FALSE(generalSwitch(app)->isOn());
    EXPECT_EQ(app.shown(kSports), nullptr);

    ASSERT_TRUE(app.click(kSwitch));
    ASSERT_TRUE(app.runUntil([&] { return !alertTitle(app).isEmpty(); }));
    EXPECT_EQ(alertTitle(app), QString::fromStdString(R::string::liveNotifications::alertCookiesTitle()));
    ASSERT_TRUE(app.runUntil([&] { return generalSwitch(app) && !generalSwitch(app)->isOn(); })) << "the switch goes back off";
    EXPECT_NE(storedOptin(), std::optional<bool>(true)) << "nothing switched on in the push profile";

    // "No thanks" closes the pop-in and leaves the screen as it was; back leads home.
    ASSERT_TRUE(app.click("errorAlert.secondaryButton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("errorAlert.title") == nullptr; }));
    EXPECT_FALSE(generalSwitch(app)->isOn());
    EXPECT_EQ(app.shown(kSports), nullptr);
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 1; }));
}

TEST_F(LiveNotificationsLaunch, FromTheMenu_ConsentGivenByThePopIn_ASportsTypeTurnedOnIsTaggedInThePushProfile) {
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());

    ASSERT_TRUE(app.click("vod.evidavozide.menu.burgerbutton"));
    ASSERT_TRUE(app.click("vod.evidavozide.menu.settings.liveNotifications"));
    ASSERT_TRUE(app.runUntil([&] { return generalSwitch(app) != nullptr; }));

    // Switched on without the consent: the pop-in's main button opens the cookie settings.
    ASSERT_TRUE(app.click(kSwitch));
    ASSERT_TRUE(app.runUntil([&] { return !alertTitle(app).isEmpty(); }));
    ASSERT_TRUE(app.click("errorAlert.primaryButton"));
    ASSERT_TRUE(app.click("vod.evidavozide.managecookies.acceptall"));

    // Back on the settings with the consent: the set-up has switched them on, with the default types.
    ASSERT_TRUE(app.runUntil([&] { return generalSwitch(app) && generalSwitch(app)->isOn() && app.shown(kSports); }))
        << "the settings reloaded with the consent given";
    ASSERT_TRUE(pushClient());
    EXPECT_EQ(storedOptin(), std::optional<bool>(true));
    EXPECT_EQ(pushClient()->tagCollections()["optin_sports"].count("halftime_100"), 0u);

    ASSERT_TRUE(app.click("vod.evidavozide.livenotifications.sportrow.100"));
    const QString type = QStringLiteral("vod.evidavozide.livenotifications.sport.eventtype.switch.halftime_100");
    ASSERT_TRUE(app.click(type.toStdString().c_str()));
    ASSERT_TRUE(app.runUntil([&] { return pushClient()->tagCollections()["optin_sports"].count("halftime_100") == 1; }));
    EXPECT_EQ(pushClient()->tagCollections()["optin_sports"].count("start_100"), 1u) << "a default type of the set-up";

    // Back on the general screen, Football counts one more type.
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] {
        return shownText(app, "vod.evidavozide.livenotifications.sportrow.total.100") ==
               QString::fromStdString(R::string::liveNotifications::sportsRowEnableNotificationsCount(4, 5));
    }));
}

// On the desktop the app's notifications are allowed by its own reminder switch, above the
// code list: turned off there, switching live scores on shows the notifications pop-in, whose
// button leads to that switch; turned on again, live scores switch on.
TEST_F(LiveNotificationsLaunch, RemindersOff_ThePopInsButtonLeadsToTheReminderSwitch_WhichAllowsThemAgain) {
    constexpr const char* kReminder = "ror.ozerezuzora.ravaz.qrcodes.emptyview.alertheader.switch";
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome(AppRun::ConsentAnswer::acceptAll));
    const auto reminder = [&] { return dynamic_cast<SettingsSwitch*>(app.shown(kReminder)); };

    // The reminders turned off in the code list, which has no code yet; the area closed.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.fabbutton"));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.tabheader"));
    ASSERT_TRUE(app.runUntil([&] { return reminder() && reminder()->isOn(); })) << "on by default";
    ASSERT_TRUE(app.click(kReminder));
    ASSERT_TRUE(app.runUntil([&] { return reminder() && !reminder()->isOn(); }));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.demat") == nullptr; }));

    // Live scores switched on from the menu, once it has slid in: refused, with the pop-in that
    // names the switch.
    ASSERT_TRUE(app.click("vod.evidavozide.menu.burgerbutton"));
    ASSERT_TRUE(testsupport::animationsAtRest());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.settings.liveNotifications"));
    ASSERT_TRUE(app.runUntil([&] { return generalSwitch(app) != nullptr; }));
    ASSERT_TRUE(app.click(kSwitch));
    ASSERT_TRUE(app.runUntil([&] { return !alertTitle(app).isEmpty(); }));
    EXPECT_EQ(alertTitle(app), QString::fromStdString(R::string::liveNotifications::alertSystemTitle()));
    ASSERT_TRUE(app.runUntil([&] { return generalSwitch(app) && !generalSwitch(app)->isOn(); })) << "the switch goes back off";

    // Its button: the code list over the settings, its reminder switch painted where it is clicked.
    ASSERT_TRUE(app.click("errorAlert.primaryButton"));
    ASSERT_TRUE(app.runUntil([&] { return reminder() != nullptr && app.shown("errorAlert.title") == nullptr; }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    {
        QWidget& window = app.launch->window();
        const QImage painted = onScreen(window);
        const QColor page = *ResourceLookup::color(R::color::background_Primary());
        const QRect track(reminder()->mapTo(&window, QPoint(0, 0)), reminder()->size());
        int drawn = 0;
        for (int x = track.left(); x <= track.right(); ++x) drawn += near(painted.pixelColor(x, track.center().y()), page) ? 0 : 1;
        EXPECT_GT(drawn, track.width() / 2) << "the switch's track across its middle";
        QWidget* label = app.shown("ror.ozerezuzora.ravaz.qrcodes.emptyview.alertheader.label");
        ASSERT_NE(label, nullptr);
        const QColor ink = ResourceLookup::fontAndColor(ZNTTextStyle::m_14_medium_darkblue).second.value_or(Qt::black);
        EXPECT_TRUE(shows(painted.copy(QRect(label->mapTo(&window, QPoint(0, 0)), label->size())), ink)) << "its label";
        if (HasFailure()) {
            const std::string kept = ::testing::TempDir() + "reminder-switch.png";
            painted.save(QString::fromStdString(kept));
            ADD_FAILURE() << "the window as painted: " << kept;
        }
    }
    ASSERT_TRUE(app.click(kReminder));
    ASSERT_TRUE(app.runUntil([&] { return reminder() && reminder()->isOn(); }));

    // Back on the settings, live scores switch on with their sports.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.demat") == nullptr && generalSwitch(app); }));
    if (!generalSwitch(app)->isOn()) ASSERT_TRUE(app.click(kSwitch));
    ASSERT_TRUE(app.runUntil([&] { return generalSwitch(app) && generalSwitch(app)->isOn() && app.shown(kSports); }));
    EXPECT_TRUE(alertTitle(app).isEmpty()) << "no pop-in";
    EXPECT_EQ(storedOptin(), std::optional<bool>(true));
}


}  // namespace
}  // namespace quorva::test
