// The match screen's statistics and forum tabs of the launched app against quorva-backend, seen
// through the pages' DOM: a widget shown, a loader that fails then shows after a retry, a
// hostile loader that reads none of the player's files, statistics switched off, and the forum
// with its member profile and identity.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Match/ForumFeature/Presentation/ForumProfileViewController.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"
#include "app/Utils/Views/CloseBar/CloseBar.h"
#include "tests/app/DependencyInjection/AnalyticsHits.h"
#include "tests/app/DependencyInjection/PageScript.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/core/Url.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/WebView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// How many hits the backend kept hold every part.
std::size_t hitsHolding(const std::string& backendUrl, const std::vector<std::string>& parts) {
    std::size_t count = 0;
    for (const auto& query : collectedQueries(backendUrl)) {
        bool all = true;
        for (const auto& part : parts) all = all && query.find(part) != std::string::npos;
        count += all;
    }
    return count;
}

// A test route of the backend; the answer's body, or none.
std::optional<std::string> backendCall(const std::string& backendUrl, const std::string& path) {
    const auto answer = testsupport::backendCall(backendUrl + path);
    if (!answer) return std::nullopt;
    return answer->body;
}

struct WidgetWalk {
    AppRun& app;
    SportsTabWalk& sports;

    MatchTabsViewController* screen() const { return dynamic_cast<MatchTabsViewController*>(sports.top()); }
    // The first event of football, the sport with widgets.
    void openAMatch(AppRun::ConsentAnswer answer = AppRun::ConsentAnswer::continueWithoutAccepting) {
        ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs(answer));
        ASSERT_TRUE(sports.openTab());
        ASSERT_TRUE(sports.openFirstSport());
        auto headers = sports.cells<EventDetailsTableViewCell>();
        ASSERT_FALSE(headers.empty());
        auto* button = headers.front()->eventInformationsView()->fullViewButton();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_TRUE(app.runUntil([&] { return screen() && screen()->tabRow()->isVisible(); }))
            << "the match screen with its tab row";
    }
    template <class Page>
    Page* page() const {
        for (const auto& candidate : screen()->pages()) {
            if (auto* typed = dynamic_cast<Page*>(candidate.get())) return typed;
        }
        return nullptr;
    }
    // The value of a script in a page, waited for.
    QVariant evaluate(platform::ui::WebView* view, const QString& script) { return pageValue(app, view, script); }
    bool domShows(platform::ui::WebView* view, const QString& script, const QString& expected) {
        return pageShows(app, view, script, expected);
    }
    // The head-to-head tab, its widget shown with its four rows.
    void showTheStatistics(StatsWidgetViewController*& stats);
};

constexpr const char* kWidgetState = "document.getElementById('widget') ? document.getElementById('widget').getAttribute('data-state') : ''";

void WidgetWalk::showTheStatistics(StatsWidgetViewController*& stats) {
    ASSERT_TRUE(app.click("vod.evidavozide.match.tab.head-to-head"));
    stats = page<StatsWidgetViewController>();
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return stats->viewState() == StatsWidgetViewState::didShowSuccessfully; }));
    EXPECT_TRUE(domShows(stats->webView(), kWidgetState, "shown"));
    EXPECT_TRUE(domShows(stats->webView(), "document.querySelectorAll('#widget-table tr').length + ''", "4"));
    // Of this match: its two teams, as the match's header names them.
    const QWidget* match = app.shown("vod.evidavozide.match.header.match");
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(domShows(stats->webView(),
                         "document.getElementById('widget-home') ? document.getElementById('widget-home').textContent + ' - ' + "
                         "document.getElementById('widget-away').textContent : ''",
                         match->accessibleName()));
}

// Whether the page's loader was painted while the page had no web view yet.
class LoaderPaints final : public QObject {
public:
    explicit LoaderPaints(StatsWidgetViewController& page) : m_page(&page) { QCoreApplication::instance()->installEventFilter(this); }
    ~LoaderPaints() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool paintedWithoutWebView = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_page && m_page->loadingView && watched == m_page->loadingView.data() &&
            !m_page->webView()) {
            paintedWithoutWebView = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<StatsWidgetViewController> m_page;
};

class StatsWidgetLaunch : public ::testing::Test {
protected:
    void SetUp() override { qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); }
};

TEST_F(StatsWidgetLaunch, WidgetTab_ShownThenLoaderFailsAndRetryShows) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    WidgetWalk walk{app, sports};
    ASSERT_NO_FATAL_FAILURE(walk.openAMatch());

    StatsWidgetViewController* stats = nullptr;
    ASSERT_NO_FATAL_FAILURE(walk.showTheStatistics(stats));
    EXPECT_TRUE(app.runUntil([&] { return !stats->isShowingLoadingView(); })) << "no endless loader";

    // The page keeps to itself: moving elsewhere, or framing plain http of another host, is refused.
    std::vector<std::pair<std::string, bool>> decided;
    auto decide = stats->webView()->decidePolicy;
    stats->webView()->decidePolicy = [&, decide](const platform::ui::WebView::NavigationRequest& request) {
        decided.emplace_back(request.url.toString().toStdString(), decide(request));
        return decided.back().second;
    };
    const std::string framed = "http://autre.example/cadre";
    const std::string elsewhere = backend.url() + "/pages/other";
    walk.evaluate(stats->webView(), QString::fromStdString("var f = document.createElement('iframe'); f.src = '" + framed +
                                                           "'; document.body.appendChild(f); 'ok'"));
    ASSERT_TRUE(app.runUntil([&] { return decided.size() >= 1; }));
    walk.evaluate(stats->webView(), QString::fromStdString("location.href = '" + elsewhere + "'; 'ok'"));
    ASSERT_TRUE(app.runUntil([&] { return decided.size() >= 2; }));
    EXPECT_EQ(decided, (std::vector<std::pair<std::string, bool>>{{framed, false}, {elsewhere, false}}));
    EXPECT_TRUE(walk.domShows(stats->webView(), "document.querySelectorAll('#widget-table tr').length + ''", "4"));
    stats->webView()->decidePolicy = decide;

    // The next page's loader fails: the network error, then a retry once the loader is back.
    ASSERT_TRUE(backendCall(backend.url(), "/_test/widgets/answer?answer=fail"));
    ASSERT_TRUE(app.click("vod.evidavozide.match.tab.match-lineups"));
    StatsWidgetViewController* lineups = nullptr;
    for (const auto& page : walk.screen()->pages()) {
        auto* typed = dynamic_cast<StatsWidgetViewController*>(page.get());
        if (typed && typed->widgetParams().widgetKey == "match-lineups") lineups = typed;
    }
    ASSERT_NE(lineups, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.statsWidget.networkError"); }));
    EXPECT_EQ(lineups->viewState(), StatsWidgetViewState::networkError);
    ASSERT_TRUE(backendCall(backend.url(), "/_test/widgets/answer?answer=ok"));
    ASSERT_TRUE(app.click("vod.evidavozide.match.networkError.retry"));
    ASSERT_TRUE(app.runUntil([&] { return lineups->viewState() == StatsWidgetViewState::didShowSuccessfully; }));
    EXPECT_TRUE(walk.domShows(lineups->webView(), kWidgetState, "shown"));
    EXPECT_FALSE(app.shown("vod.evidavozide.statsWidget.networkError"));
}

// The match opens without a web view: its statistics and forum tabs make theirs as each first
// shows, so the markets do not wait for the browser engine to start. Closed by its back button,
// the screen goes with its presenter, its pages and their web views.
TEST_F(StatsWidgetLaunch, MatchOpened_WebViewsMadeAsTheirTabsShow_AllGoWithTheScreen) {
    testsupport::BackendProcess backend({"--db-profile", "small", "--remote-config-entry", "forum_isMatchTabEnabled=true"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    WidgetWalk walk{app, sports};
    ASSERT_NO_FATAL_FAILURE(walk.openAMatch());
    ASSERT_TRUE(testsupport::animationsAtRest());

    auto* forum = walk.page<ForumTabViewController>();
    auto* stats = walk.page<StatsWidgetViewController>();
    ASSERT_NE(forum, nullptr);
    ASSERT_NE(stats, nullptr);
    ASSERT_GE(walk.screen()->pages().size(), 2u);
    EXPECT_TRUE(walk.screen()->pages()[1]->isViewLoaded()) << "the tab beside the markets is laid out, ready to swipe to";
    EXPECT_EQ(app.launch->window().findChildren<platform::ui::WebView*>().size(), 0) << "no web view on the markets";
    EXPECT_EQ(forum->webView(), nullptr);
    EXPECT_EQ(stats->webView(), nullptr);

    // The tab's loader is drawn before the web view, a long turn, is made.
    LoaderPaints loaderPaints(*stats);
    ASSERT_NO_FATAL_FAILURE(walk.showTheStatistics(stats));
    EXPECT_TRUE(loaderPaints.paintedWithoutWebView) << "the loader was drawn only once the web view was made";
    EXPECT_EQ(forum->webView(), nullptr) << "the forum's tab was not shown";
    ASSERT_TRUE(app.click("vod.evidavozide.match.tab.forum"));
    ASSERT_TRUE(app.runUntil([&] { return forum->webView() != nullptr && forum->webView()->isVisible(); }));

    std::vector<std::weak_ptr<void>> gone;
    auto* stack = app.tabStack(SportsTabWalk::kSportsTab);
    const auto& screen = stack->viewControllers().back();
    gone.push_back(screen);
    gone.push_back(walk.screen()->presenter());
    for (const auto& page : walk.screen()->pages()) gone.push_back(page);
    const QPointer<platform::ui::WebView> statsView = stats->webView();
    const QPointer<platform::ui::WebView> forumView = forum->webView();
    QTest::mouseClick(stack->navigationBar()->backButton(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return sports.sportPage() != nullptr; }));
    EXPECT_TRUE(app.runUntil([&] {
        return statsView.isNull() && forumView.isNull() &&
               std::all_of(gone.begin(), gone.end(), [](const auto& weak) { return weak.expired(); });
    })) << "the closed screen is released";
}

// The provider's loader turns hostile and, from the widget's page, tries to read the system's
// accounts, the app's preferences (device and user identifiers), the deployment's secrets where
// the app finds them, and the bet store, in every way a page has. It reads nothing, sends
// nothing home, and the widget shows as usual.
TEST_F(StatsWidgetLaunch, HostileLoader_ReadsNoFileOfThePlayerAndTheWidgetShows) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    const auto secrets = data / "secrets.json";
    std::ofstream(secrets) << R"({"probePassPhrase": "not-for-pages"})";
    ::chmod(secrets.c_str(), 0600);
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    WidgetWalk walk{app, sports};
    ASSERT_NO_FATAL_FAILURE(walk.openAMatch());

    const std::vector<std::filesystem::path> files = {"/etc/passwd", data / "Preferences" / "standard.json", secrets,
                                                      data / "AppGroup" / "db.realm"};
    QJsonArray paths;
    for (const auto& file : files) {
        // Each is there to be read: a refusal below is the page's, not a missing file.
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
        paths.append(QString::fromStdString(file.string()));
    }
    const auto filesJson = QJsonDocument(paths).toJson(QJsonDocument::Compact).toStdString();
    ASSERT_TRUE(backendCall(backend.url(), "/_test/widgets/answer?answer=probe&files=" +
                                               platform::Url::percentEncodeQueryComponent(filesJson)));

    StatsWidgetViewController* stats = nullptr;
    ASSERT_NO_FATAL_FAILURE(walk.showTheStatistics(stats));

    const QString probeScript = QStringLiteral("document.getElementById('widget').getAttribute('data-probe') || ''");
    QString probe;
    ASSERT_TRUE(app.runUntil([&] { return !(probe = walk.evaluate(stats->webView(), probeScript).toString()).isEmpty(); }))
        << "the hostile loader's tries all ended";
    const QJsonObject tries = QJsonDocument::fromJson(probe.toUtf8()).object();
    EXPECT_EQ(tries.size(), static_cast<qsizetype>(files.size() * 6)) << probe.toStdString();
    for (auto it = tries.begin(); it != tries.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(it.value().toInt(), -1) << "characters read";
    }
    EXPECT_EQ(backendCall(backend.url(), "/_test/widgets/loot"), std::optional<std::string>("[]"));
}

TEST_F(StatsWidgetLaunch, StatisticsOff_NoLoaderRequestAndTheUnavailableView) {
    testsupport::BackendProcess backend({"--db-profile", "small", "--remote-config-entry", "stats_isEnabled=false"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    WidgetWalk walk{app, sports};
    ASSERT_NO_FATAL_FAILURE(walk.openAMatch());

    ASSERT_TRUE(app.click("vod.evidavozide.match.tab.head-to-head"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.statsWidget.unavailable"); }));
    auto* stats = walk.page<StatsWidgetViewController>();
    EXPECT_EQ(stats->viewState(), StatsWidgetViewState::availabilityError);
    EXPECT_FALSE(stats->isShowingLoadingView());
    EXPECT_EQ(backendCall(backend.url(), "/_test/widgets/requests"), std::optional<std::string>("0"));
}

// The push identity needs the player's consent to push adaptation: the pop-in is accepted.
TEST_F(StatsWidgetLaunch, ForumTab_LoginSetsTheIdentityAndAMemberTapOpensTheProfile) {
    testsupport::BackendProcess backend({"--db-profile", "small", "--remote-config-entry", "forum_isMatchTabEnabled=true"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    WidgetWalk walk{app, sports};
    ASSERT_NO_FATAL_FAILURE(walk.openAMatch(AppRun::ConsentAnswer::acceptAll));

    ASSERT_TRUE(app.click("vod.evidavozide.match.tab.forum"));
    auto* forum = walk.page<ForumTabViewController>();
    ASSERT_NE(forum, nullptr);
    // Its web view comes as the tab shows.
    ASSERT_TRUE(app.runUntil([&] { return forum->webView() != nullptr; }));
    const auto eventId = std::to_string(walk.screen()->eventId());
    ASSERT_TRUE(walk.domShows(forum->webView(), "document.getElementById('product') ? document.getElementById('product').getAttribute('data-product-id') : ''",
                              QString::fromStdString(eventId)));
    EXPECT_TRUE(walk.domShows(forum->webView(), "document.getElementById('headless').textContent", "true"));

    // Each time the tab comes on screen is a view of the forum, the page itself loaded once.
    const std::vector<std::string> forumView{"s2=2&type=screen&p=forum&chapter1=page_match&"};
    EXPECT_TRUE(app.runUntil([&] { return hitsHolding(backend.url(), forumView) == 1; }));
    ASSERT_TRUE(app.click("vod.evidavozide.match.tab.offer"));
    ASSERT_TRUE(app.runUntil([&] { return walk.screen()->selectedPageIndex() == 0; }));
    ASSERT_TRUE(app.click("vod.evidavozide.match.tab.forum"));
    EXPECT_TRUE(app.runUntil([&] { return hitsHolding(backend.url(), forumView) == 2; }));

    // The member logs in inside the forum: the next load puts "QZ" and the id on the push profile.
    const auto push = ServiceLocator::require<BatchServiceProtocol>();
    const QString memberState = QStringLiteral("document.getElementById('member-state').textContent");
    EXPECT_TRUE(walk.domShows(forum->webView(), memberState, QStringLiteral("Vous n’êtes pas connecté au forum.")));
    walk.evaluate(forum->webView(), "document.getElementById('login').click(); 'ok'");
    ASSERT_TRUE(app.runUntil([&] { return push->customUserId() == std::optional<std::string>("QZ77"); }));
    EXPECT_TRUE(walk.domShows(forum->webView(), memberState, QStringLiteral("Connecté en tant que membre n° 77")))
        << "the page says who is logged in";

    // A member given as text opens nothing; the member as a number opens the profile.
    walk.evaluate(forum->webView(), "document.getElementById('member-text').click(); 'ok'");
    walk.evaluate(forum->webView(), "document.getElementById('member-77').click(); 'ok'");
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.forum.profile"); }));
    // Presented by the match screen's navigation stack, in a stack of its own.
    auto* profile = app.screen<ForumProfileViewController>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->userId(), 77);
    EXPECT_TRUE(walk.domShows(profile->webView(), "document.getElementById('member').textContent", "77"));
    EXPECT_TRUE(walk.domShows(profile->webView(), "document.getElementById('headless').textContent", "true"));
    ASSERT_TRUE(app.click("vod.evidavozide.webview.closeButton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.forum.profile"); }));
}

// The statistics of a pool-game match are the game's information page, named by the tab, after
// the grid's type.
TEST_F(StatsWidgetLaunch, PoolGameStatistics_TheGamesInformationPageAfterTheGridsType) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome(AppRun::ConsentAnswer::acceptAll));
    app.launch->window().resize(390, 1600);
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.tabbar.item"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.openGrids.tombrafoot7"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombragrid.cell.betradar.button"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.statsWidgetTabs"); }));
    auto* screen = app.screen<StatsWidgetTabsViewController>();
    ASSERT_NE(screen, nullptr);
    auto* first = dynamic_cast<StatsWidgetViewController*>(screen->pages().front().get());
    ASSERT_NE(first, nullptr);
    const auto& tab = first->widgetParams().trackingInfo.tabName;
    const std::vector<std::string> page{"s2=5&type=screen&p=" + tab + "&chapter1=tombrasports&chapter2=statistiques&",
                                        "x2=[informations]", "type_de_grille_tombrasports=tombrafoot7"};
    EXPECT_TRUE(app.runUntil([&] { return hitsHolding(backend.url(), page) == 1; }));
    EXPECT_EQ(hitsHolding(backend.url(), {"page_tombra_sports"}), 0u);
    ASSERT_TRUE(app.click(CloseBar::kAccessibilityIdentifier));
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.statsWidgetTabs"); }));
}

}  // namespace
}  // namespace quorva::test
