// The live details of a stored bet, reached from my bets as a player does against
// quorva-backend: a bet validated and its code shown on a match about to kick off, the live
// score the backend publishes for its event shown on my bets, then a tap on the bet opens the
// live-details screen of the event, whose back button closes it.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr const char* kBetsTab = "ror.ozerezuzora.ravaz.mybets.tabheader";
constexpr const char* kBadgedBetsTab = "ror.ozerezuzora.ravaz.mybets.tabheader.badge";
// The bet's event line in its slip on my bets.
constexpr const char* kEventInformation = "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.eventinformationlabel";

// The shown text of the single bet's event line on my bets.
QString eventInformation(AppRun& app) {
    auto* label = qobject_cast<QLabel*>(app.shown(kEventInformation));
    return label ? label->text() : QString();
}

// A single bet of 2 € on the first sport's first event, validated and seen on my bets; then the
// backend publishes the event's score. Each sport's first event kicks off within the half hour,
// so my bets may open its live details.
class DetailsLiveLaunch : public ::testing::Test {
protected:
    DetailsLiveLaunch() {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        installClientCertificate(data.path(), certificates);
    }

    void betAndPublishTheScore() {
        SportsTabWalk sports{app};
        ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
        ASSERT_TRUE(sports.openTab());
        ASSERT_TRUE(sports.openFirstSport());
        const auto events = sports.tapOutcomesOfEvents(1);
        ASSERT_EQ(events.size(), 1u);
        event = events.front();

        // Its code shown once keeps the slip in my bets.
        ASSERT_NO_FATAL_FAILURE(app.enterASingleStake("2"));
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton"));
        ASSERT_TRUE(app.runUntil([&] {
            auto* image = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
            return image && !image->pixmap().isNull();
        }));
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
        ASSERT_TRUE(app.click(kBadgedBetsTab));
        ASSERT_TRUE(app.runUntil([&] { return app.shown(kEventInformation); }));

        const auto path = "/livescore/pac/" + std::to_string(event) + ".json";
        ASSERT_TRUE(testsupport::backendCall(backend.url() + path, platform::HttpMethod::put, R"({"st":2,"c":"12'","sc":"3-1"})"));
    }

    TemporaryDirectory data;
    testsupport::TestCertificates certificates;
    testsupport::BackendProcess backend{{"--db-profile", "small", "--db-first-kickoff-minutes", "10"}};
    AppRun app{data.path(), backend.url()};
    std::int64_t event = 0;
};

TEST_F(DetailsLiveLaunch, FromMyBets_ThePublishedScoreReachesTheBet) {
    ASSERT_NO_FATAL_FAILURE(betAndPublishTheScore());
    EXPECT_TRUE(app.runUntil([&] { return eventInformation(app).contains(QStringLiteral("3-1")); }))
        << "shown: " << eventInformation(app).toStdString();
}

TEST_F(DetailsLiveLaunch, FromMyBets_ATapOnALiveBetOpensItsLiveDetails) {
    ASSERT_NO_FATAL_FAILURE(betAndPublishTheScore());
    ASSERT_TRUE(app.runUntil([&] { return eventInformation(app).contains(QStringLiteral("3-1")); }));
    QWidget* row = app.shown(kEventInformation);
    while (row && !row->objectName().startsWith(QStringLiteral("ror.ozerezuzora.ravaz.mybets.bet."))) row = row->parentWidget();
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.detailsLive"); }));
    auto* screen = app.screen<DetailsLiveTabsViewController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->eventId(), event);
    EXPECT_FALSE(screen->pages().empty()) << "football has its live tracking and widgets";
    EXPECT_TRUE(app.shown("vod.evidavozide.detailsLive.tab.tracking"));
    ASSERT_TRUE(app.click("vod.evidavozide.detailsLive.back"));
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.detailsLive") && app.shown(kBetsTab); }));
}

}  // namespace
}  // namespace quorva::test
