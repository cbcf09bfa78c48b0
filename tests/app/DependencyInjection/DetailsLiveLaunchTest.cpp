// The live details of a stored bet, reached from my bets as a player does against
// quorva-backend: a bet validated and its code shown on a match about to kick off, the live
// score the backend publishes for its event shown on my bets, then a tap on the bet opens the
// live-details screen of the event: its live-tracking page follows the score, its bell follows
// the event in the push profile, and its back button closes it.
#include "tests/app/DependencyInjection/LiveBetWalk.h"
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewController.h"
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"
#include "app/Feature/Live/Details/Presentation/LiveTrackingViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Feature/Tracking/Service/BatchService.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "tests/app/DependencyInjection/AnalyticsHits.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/app/DependencyInjection/PageScript.h"
#include "tests/app/DependencyInjection/RowsInView.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TextClick.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quorva::test {
namespace {

constexpr const char* kBetsTab = LiveBetWalk::kBetsTab;
constexpr const char* kEventInformation = LiveBetWalk::kEventInformation;

// The shown text of the single bet's event line on my bets.
QString eventInformation(AppRun& app) {
    auto* label = qobject_cast<QLabel*>(app.shown(kEventInformation));
    return label ? label->text() : QString();
}

// The score the live-tracking page's scoreboard shows.
constexpr const char* kScoreboard =
    "document.getElementById('scoreboard') ? document.getElementById('scoreboard').getAttribute('data-score') : ''";

// The events the installation's push profile follows for live scores.
std::set<std::string> followedEvents() {
    const auto batch = std::dynamic_pointer_cast<BatchService>(ServiceLocator::require<TrackingServiceProtocol>()->batch());
    if (!batch || !batch->client()) return {};
    return batch->client()->tagCollections()["optin_events"];
}

// How many hits kept from the `from`-th on name the click.
std::size_t clicksNamed(const std::string& backendUrl, const std::string& name, std::size_t from) {
    const auto queries = collectedQueries(backendUrl);
    std::size_t count = 0;
    for (std::size_t i = from; i < queries.size(); ++i) count += queries[i].find(name) != std::string::npos;
    return count;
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

    void betAndPublishTheScore(AppRun::ConsentAnswer answer = AppRun::ConsentAnswer::continueWithoutAccepting) {
        ASSERT_NO_FATAL_FAILURE(placeTheBet(answer));
        ASSERT_NO_FATAL_FAILURE(publishTheScore(R"({"st":2,"c":"12'","sc":"3-1"})"));
    }

    void placeTheBet(AppRun::ConsentAnswer answer = AppRun::ConsentAnswer::continueWithoutAccepting) {
        SportsTabWalk sports{app};
        ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs(answer));
        ASSERT_NO_FATAL_FAILURE(live.placeTheBet());
        event = live.event;
    }

    void openTheLiveDetails(DetailsLiveTabsViewController*& screen) { live.openTheLiveDetails(screen); }
    void publishTheScore(const std::string& score) { live.publishTheScore(score); }

    TemporaryDirectory data;
    testsupport::TestCertificates certificates;
    testsupport::BackendProcess backend{{"--db-profile", "small", "--db-first-kickoff-minutes", "10"}};
    AppRun app{data.path(), backend.url()};
    LiveBetWalk live{app, backend.url()};
    std::int64_t event = 0;
};

// The score reaches the bet's row alone: the slip's other rows keep their cells, shown all along,
// as no full reload of the list takes place.
TEST_F(DetailsLiveLaunch, FromMyBets_ThePublishedScoreReachesTheBet) {
    ASSERT_NO_FATAL_FAILURE(placeTheBet());
    auto* page = app.screen<MyBetsTabViewController>();
    ASSERT_NE(page, nullptr);
    auto* table = page->tableView();
    ASSERT_TRUE(testsupport::animationsAtRest());
    QWidget* bet = app.shown(kEventInformation);
    while (bet && !dynamic_cast<platform::ui::TableViewCell*>(bet)) bet = bet->parentWidget();
    ASSERT_NE(bet, nullptr);
    const auto betRow = table->indexPathForCell(static_cast<platform::ui::TableViewCell*>(bet));
    ASSERT_TRUE(betRow);
    RowsInView rows(table);
    ASSERT_GE(rows.watched(), 2u) << "the bet's row and the slip's other rows";

    ASSERT_NO_FATAL_FAILURE(publishTheScore(R"({"st":2,"c":"12'","sc":"3-1"})"));
    EXPECT_TRUE(app.runUntil([&] { return eventInformation(app).contains(QStringLiteral("3-1")); }))
        << "shown: " << eventInformation(app).toStdString();
    EXPECT_EQ(rows.rebuilt([&](platform::ui::IndexPath at) { return at == *betRow; }), std::vector<platform::ui::IndexPath>{})
        << "rows other than the bet's were rebuilt";
}

// With every consent given, so the bell may follow the event. The code's bet follows it from
// the start; the bell turns it off, then on again.
TEST_F(DetailsLiveLaunch, FromMyBets_ATapOnALiveBetOpensItsLiveDetails_WhereTheScoreAndTheBellFollow) {
    ASSERT_NO_FATAL_FAILURE(betAndPublishTheScore(AppRun::ConsentAnswer::acceptAll));
    ASSERT_TRUE(app.runUntil([&] { return eventInformation(app).contains(QStringLiteral("3-1")); }));
    DetailsLiveTabsViewController* screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheLiveDetails(screen));
    EXPECT_EQ(screen->eventId(), event);
    EXPECT_FALSE(screen->pages().empty()) << "football has its live tracking and widgets";
    EXPECT_TRUE(app.shown("vod.evidavozide.detailsLive.tab.tracking"));

    // The live-tracking page's scoreboard shows the published score, then its change.
    auto* tracking = dynamic_cast<StatsWidgetViewController*>(screen->pages().front().get());
    ASSERT_NE(tracking, nullptr);
    EXPECT_TRUE(pageShows(app, tracking->webView(), kScoreboard, QStringLiteral("3-1")));
    ASSERT_NO_FATAL_FAILURE(publishTheScore(R"({"st":2,"c":"40'","sc":"3-2"})"));
    EXPECT_TRUE(pageShows(app, tracking->webView(), kScoreboard, QStringLiteral("3-2")));

    // The bell: on for the followed event; a tap stops following it, a second follows it again.
    const std::string id = std::to_string(event);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.detailsLive.bell.on") && followedEvents().count(id); }))
        << "the stored bet's event is followed";
    const auto hitsBefore = collectedQueries(backend.url()).size();
    ASSERT_TRUE(app.click("vod.evidavozide.detailsLive.bell.on"));
    EXPECT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.detailsLive.bell.off") && !followedEvents().count(id); }));
    EXPECT_TRUE(app.runUntil([&] { return hitHolding(backend.url(), {"notif_off", "suivi_live"}, hitsBefore); }));
    const auto hitsBetween = collectedQueries(backend.url()).size();
    ASSERT_TRUE(app.click("vod.evidavozide.detailsLive.bell.off"));
    EXPECT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.detailsLive.bell.on") && followedEvents().count(id); }));
    EXPECT_TRUE(app.runUntil([&] { return hitHolding(backend.url(), {"notif_on", "suivi_live"}, hitsBetween); }));
    EXPECT_FALSE(app.shown("errorAlert.title")) << "no alert for a followed or unfollowed event";
    EXPECT_EQ(clicksNamed(backend.url(), "notif_off", hitsBefore), 1u) << "one click per tap";
    EXPECT_EQ(clicksNamed(backend.url(), "notif_on", hitsBefore), 1u) << "one click per tap";
    ASSERT_TRUE(app.click("vod.evidavozide.detailsLive.back"));
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.detailsLive") && app.shown(kBetsTab); }));
}

// The provider's loader fails on the live tracker: its error says so in the live details' own
// words, painted whole on the window; a retry once the loader is back shows the match.
TEST_F(DetailsLiveLaunch, TheLiveTrackersLoaderFails_ItsErrorInTheLiveDetailsWordsThenARetryShowsIt) {
    ASSERT_NO_FATAL_FAILURE(betAndPublishTheScore());
    ASSERT_TRUE(testsupport::backendCall(backend.url() + "/_test/widgets/answer?answer=fail"));
    DetailsLiveTabsViewController* screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheLiveDetails(screen));
    auto* tracking = dynamic_cast<LiveTrackingViewController*>(screen->pages().front().get());
    ASSERT_NE(tracking, nullptr);

    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.match.networkError.title"); }));
    EXPECT_EQ(tracking->viewState(), StatsWidgetViewState::networkError);
    ASSERT_TRUE(testsupport::animationsAtRest());
    const struct {
        const char* identifier;
        std::string text;
    } texts[] = {
        {"vod.evidavozide.match.networkError.title", QString::fromStdString(R::string::detailsLive::errorNetworkTitle()).toUpper().toStdString()},
        {"vod.evidavozide.match.networkError.message", R::string::detailsLive::errorNetworkMessage()},
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.identifier);
        auto* label = qobject_cast<QLabel*>(app.shown(text.identifier));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), text.text);
        EXPECT_TRUE(showsWholeText(app.launch->window(), label, label->text()));
    }
    EXPECT_NE(qobject_cast<QLabel*>(app.shown("vod.evidavozide.match.networkError.title"))->text().toStdString(),
              QString::fromStdString(R::string::match::errorNetworkTitle()).toUpper().toStdString());

    ASSERT_TRUE(testsupport::backendCall(backend.url() + "/_test/widgets/answer?answer=ok"));
    ASSERT_TRUE(app.click("vod.evidavozide.match.networkError.retry"));
    ASSERT_TRUE(app.runUntil([&] { return tracking->viewState() == StatsWidgetViewState::didShowSuccessfully; }));
    EXPECT_TRUE(pageShows(app, tracking->webView(), kScoreboard, QStringLiteral("3-1")));
    EXPECT_FALSE(app.shown("vod.evidavozide.match.networkError.title"));
}

}  // namespace
}  // namespace quorva::test
