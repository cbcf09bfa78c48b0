// The statistics page: its template's values and its presenter's states.
#include "app/Feature/StatsWidget/Data/StatsWidgetTrackingRepository.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenter.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsPresenter.h"
#include "app/Feature/StatsWidget/Presentation/WidgetTemplate.h"

#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/RecordingView.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The statistics id stands here twice, in an attribute and at the end, so replacing just the first
// occurrence would fail the comparison.
constexpr const char* kTemplate =
    "<div data-key=\"__WIDGET_KEY__\" data-stat=\"__STAT_ID__\"></div>"
    "<script src=\"__BASE_URL__\"></script><style>.b{display:__TEAM_BUTTONS_DISPLAY__}</style>__STAT_ID__";

// The defaults form a page that the template accepts; a test overrides one argument to study that
// value alone. The default key mixes letters, digits, a dot, an underscore and a hyphen to cover
// characters that must pass.
WidgetParams params(WidgetType type, std::string key = "table.live_1-a", std::string statId = "4511",
                    std::string url = "https://loader.example/w") {
    return {type, std::move(url), std::move(key), std::move(statId), {"classement", "A - B", "C", "D", std::nullopt}};
}

// The team buttons show for the team leaderboard alone among the types listed: its placeholder
// becomes "flex", the others get "none".
TEST(WidgetTemplate, PlaceholdersPerWidgetType) {
    struct Case {
        WidgetType type;
        const char* display;
    };
    const Case cases[] = {{WidgetType::headToHeadOld, "none"},  {WidgetType::matchLineups, "none"},
                          {WidgetType::liveTable, "none"},      {WidgetType::nbaPlayerStats, "none"},
                          {WidgetType::headToHeadNew, "none"},  {WidgetType::teamLeaderboard, "flex"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto values = WidgetTemplate::statsValues(params(c.type));
        ASSERT_TRUE(values);
        // Comparing the whole text also proves that ordinary values, including the slashes of the
        // URL, come through escaping unchanged.
        EXPECT_EQ(WidgetTemplate::filled(kTemplate, *values),
                  std::string("<div data-key=\"table.live_1-a\" data-stat=\"4511\"></div>"
                              "<script src=\"https://loader.example/w\"></script><style>.b{display:") +
                      c.display + "}</style>4511");
    }
}

// A refused value yields no set of values at all, so a page cannot be filled in part. The second
// argument of statsValues names the value at fault and may be left out, as the test above does.
TEST(WidgetTemplate, RefusedValuesAndEscapingInOnePass) {
    struct Case {
        const char* name;
        WidgetParams page;
        const char* refused;
    };
    const Case cases[] = {
        {"key with a quote", params(WidgetType::liveTable, "a\"><script>"), "widget key"},
        {"key bringing a placeholder", params(WidgetType::liveTable, "__BASE_URL__ x"), "widget key"},
        {"empty key", params(WidgetType::liveTable, ""), "widget key"},
        {"stat id with letters", params(WidgetType::liveTable, "k", "12a"), "stat id"},
        {"loader over plain http elsewhere", params(WidgetType::liveTable, "k", "1", "http://evil.example/"),
         "loader URL"},
        {"loader that is no URL", params(WidgetType::liveTable, "k", "1", "javascript:alert(1)"), "loader URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts empty for each case, so a name left by the previous one cannot satisfy the check.
        std::string refused;
        EXPECT_FALSE(WidgetTemplate::statsValues(c.page, &refused));
        EXPECT_EQ(refused, c.refused);
    }
    // A value is escaped and never read again for placeholders.
    EXPECT_EQ(WidgetTemplate::filled("[__A__|__B__]", {{"__A__", "__B__<\"&'>"}, {"__B__", "b"}}),
              "[__B__&lt;&quot;&amp;&#39;&gt;|b]");
}

// The frame kind selects between two sets of rules: the https address of the statistics host is
// refused in the main frame and allowed in a subframe, while a data: page is allowed in the main
// frame and refused in a subframe.
TEST(WidgetTemplate, Navigations_TheMainFrameStaysOnTheAppsPage_SubframesOnlyTrustedAddresses) {
    // The closing slash matters: without it "StatsWidgetAutre/" would match as a prefix. Addresses
    // that start with this folder and then climb out with "..", plain or written as %2e%2e, are
    // refused too.
    const std::string basePath = "StatsWidget/";
    const struct {
        const char* url;
        bool isMainFrame;
        bool allowed;
    } cases[] = {
        {"data:text/html;charset=UTF-8,%3C%21doctype%20html%3E", true, true},
        {"quorva-app://widgets/StatsWidget/", true, true},
        {"quorva-app://widgets/StatsWidget/preview.html", true, true},
        {"quorva-app://widgets/StatsWidget/../../../etc/hostname", true, false},
        {"quorva-app://widgets/StatsWidget/%2e%2e/%2e%2e/etc/hostname", true, false},
        {"quorva-app://widgets/StatsWidgetAutre/page.html", true, false},
        {"quorva-app://autre/StatsWidget/", true, false},
        {"file:///opt/quorva/HTML/StatsWidget/", true, false},
        {"file:///etc/hostname", true, false},
        {"http://autre.example/page", true, false},
        {"https://widgets.quorva-stats.example/page", true, false},
        {"quorvasport://home", true, false},
        {"https://widgets.quorva-stats.example/cadre", false, true},
        {"http://127.0.0.1:8080/widgets/cadre", false, true},
        {"about:blank", false, true},
        {"http://autre.example/cadre", false, false},
        {"file:///etc/hostname", false, false},
        {"data:text/html,<script>parent.postMessage(1,'*')</script>", false, false},
        {"javascript:alert(1)", false, false},
    };
    for (const auto& c : cases) {
        // The frame kind belongs in the trace because the same file address occurs once for each
        // kind.
        SCOPED_TRACE(std::string(c.url) + (c.isMainFrame ? " main frame" : " subframe"));
        EXPECT_EQ(WidgetTemplate::mayNavigate(platform::Url(c.url), c.isMainFrame, basePath), c.allowed);
    }
    // Before a page is loaded there is no folder of its own.
    EXPECT_FALSE(WidgetTemplate::mayNavigate(platform::Url("quorva-app://widgets/StatsWidget/"), true, {}));
}

// One small type per view call lets callsOf<T>() pick out one kind of call and lets a test read
// its arguments.
struct ViewState { StatsWidgetViewState state; };
struct RemovedError {};
struct ShownLoader {};
struct HiddenLoader {};
struct Loaded {};
struct NetworkError { std::string message; };
struct Unavailable { std::string message; };

// Stands in for the page and keeps real state besides recording: the view state and the loader
// flag change as the presenter drives them, and the fixture feeds the state back into the
// presenter on the next appearance.
class RecordingStatsWidgetView final
    : public StatsWidgetViewProtocol,
      public test::RecordingView<ViewState, RemovedError, ShownLoader, HiddenLoader, Loaded, NetworkError, Unavailable> {
public:
    StatsWidgetViewState viewState() const override { return m_state; }
    // Tests call this as well, to play the page reporting progress, and those calls are recorded
    // like the presenter's own.
    void setViewState(StatsWidgetViewState state) override {
        m_state = state;
        record(ViewState{state});
    }
    void removeErrorView() override { record(RemovedError{}); }
    bool isShowingLoadingView() const override { return m_loader; }
    void showLoadingView() override {
        m_loader = true;
        record(ShownLoader{});
    }
    void hideLoadingView() override {
        m_loader = false;
        record(HiddenLoader{});
    }
    void loadWidget() override { record(Loaded{}); }
    // Moves to the network error state by itself, without a ViewState record, so a later
    // appearance starts from that state.
    void showNetworkError(const std::string& message) override {
        m_state = StatsWidgetViewState::networkError;
        record(NetworkError{message});
    }
    // Leaves the state alone, unlike showNetworkError. An availabilityError seen in a test has
    // therefore come through setViewState.
    void showUnavailable(const std::string& message) override { record(Unavailable{message}); }

private:
    // Starting as not loaded is what makes the first appearance load the widget.
    StatsWidgetViewState m_state = StatsWidgetViewState::notLoadedYet;
    bool m_loader = false;
};

// Wires a real presenter and tracking repository to a recording view and recorder. Time stands
// still until a test advances the queue, so delayed work can be checked before and after it runs.
struct PageFixture {
    test::InMemoryConfiguration config;
    std::shared_ptr<test::RecordingAnalyticsDataSource> analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    RecordingStatsWidgetView view;
    // Has to follow the members it is built from. Coming after the view also means it is destroyed
    // before the view whose plain pointer it holds.
    StatsWidgetPresenter presenter{config.configuration, std::make_shared<StatsWidgetTrackingRepository>(analytics), queue};
    WidgetTrackingInfo info{"classement", "A - B", "C", "D", std::nullopt};

    PageFixture() { presenter.setView(&view); }
    // Passes the view's present state, so calling it again plays the user leaving the page and
    // coming back.
    void appear() { presenter.onViewWillAppear(view.viewState(), WidgetType::liveTable, info); }
    std::vector<std::string> screenNames() const {
        std::vector<std::string> names;
        for (const auto& screen : analytics->screens) names.push_back(screen.name);
        return names;
    }
};

TEST(StatsWidgetPresenter, ShownOnce_LoaderHiddenAfterTheDelay) {
    PageFixture f;
    f.appear();
    EXPECT_EQ(f.view.callsOf<Loaded>().size(), 1u);
    EXPECT_EQ(f.view.viewState(), StatsWidgetViewState::loading);
    // The test acts as the page here: the widget is marked as shown before the presenter is told,
    // so the later appearance finds a finished page.
    f.view.setViewState(StatsWidgetViewState::didShowSuccessfully);
    f.presenter.onWidgetDisplayed();
    // Work already due is run without moving the clock, and the loader must survive it.
    f.queue->runUntilIdle();
    EXPECT_TRUE(f.view.isShowingLoadingView()) << "hidden only after the delay";
    f.queue->advance(std::chrono::milliseconds(300));
    EXPECT_FALSE(f.view.isShowingLoadingView());
    // The state is now didShowSuccessfully, and that is what stops a second load and a second
    // screen record.
    f.appear();
    EXPECT_EQ(f.view.callsOf<Loaded>().size(), 1u) << "a shown page neither reloads nor tracks again";
    EXPECT_EQ(f.screenNames(), std::vector<std::string>{"classement"});
}

// The presence of a grid type decides the shape. Without one, sport, competition and event are
// sent with the screen; with one, they are dropped and the grid type goes out as a tracker
// property instead.
TEST(StatsWidgetTrackingRepository, StatsPage_AMatchPageOrThePoolGamesInformationPageAfterItsGridType) {
    struct Case {
        const char* name;
        std::optional<std::string> gridType;
        AnalyticsScreenDataModel screen;
        std::vector<std::map<std::string, std::string>> properties;
    };
    const Case cases[] = {
        {"match", std::nullopt,
         AnalyticsScreenDataModel(2, {"page_match"}, "classement", std::nullopt, std::nullopt, std::string("D"),
                                  std::string("C"), std::string("A - B")),
         {}},
        {"pool game", std::string("tombrafoot7"),
         AnalyticsScreenDataModel(5, {"tombrasports", "statistiques"}, "classement", std::nullopt,
                                  std::string("informations")),
         {{{"type_de_grille_tombrasports", "tombrafoot7"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
        // The repository is a temporary, and the results are read right after the call, so
        // tracking has to be finished when trackStatsPage returns.
        StatsWidgetTrackingRepository(analytics).trackStatsPage({"classement", "A - B", "C", "D", c.gridType});
        ASSERT_EQ(analytics->screens.size(), 1u);
        EXPECT_EQ(analytics->screens[0], c.screen);
        EXPECT_EQ(analytics->trackerProperties, c.properties);
    }
}

TEST(StatsWidgetPresenter, StatisticsOff_NoLoadNoLoaderAndTheUnavailableView) {
    PageFixture f;
    // Set after the fixture has built the presenter, so the switch has to be read when the page
    // appears, not at construction.
    f.config.setValue("stats_isEnabled", false);
    f.appear();
    EXPECT_TRUE(f.view.callsOf<Loaded>().empty());
    EXPECT_TRUE(f.view.callsOf<ShownLoader>().empty());
    ASSERT_EQ(f.view.callsOf<Unavailable>().size(), 1u);
    EXPECT_EQ(f.view.viewState(), StatsWidgetViewState::availabilityError);
    // The page's own screen is recorded first, followed by the one for the unavailable view.
    EXPECT_EQ(f.screenNames(), (std::vector<std::string>{"classement", "Indisponible_actuellement"}));
    // Turning statistics back on does not help this page: appear() hands over availabilityError,
    // and that state blocks loading.
    f.config.setValue("stats_isEnabled", true);
    f.appear();
    EXPECT_TRUE(f.view.callsOf<Loaded>().empty()) << "unavailable for the life of the page";
}

TEST(StatsWidgetPresenter, FailedLoad_NetworkErrorThenRetryLoadsAgain) {
    PageFixture f;
    f.appear();
    // The failure arrives while the state is still loading, the case in which it counts.
    f.presenter.onPageLoadFailed(WidgetType::liveTable, f.info);
    // The loader is taken down through the queue, so the clock has to move before its absence can
    // be checked.
    f.queue->advance(std::chrono::milliseconds(300));
    EXPECT_FALSE(f.view.isShowingLoadingView()) << "no endless loader";
    ASSERT_EQ(f.view.callsOf<NetworkError>().size(), 1u);
    f.presenter.onRetry(f.info);
    // Two loads: the first appearance and the retry.
    EXPECT_EQ(f.view.callsOf<Loaded>().size(), 2u);
    EXPECT_EQ(f.view.viewState(), StatsWidgetViewState::loading);
    ASSERT_EQ(f.analytics->clicks.size(), 1u);
    EXPECT_EQ(f.analytics->clicks[0].name, "erreur_reseau:reessayer");

    // A failure reported after the widget showed changes nothing.
    f.view.setViewState(StatsWidgetViewState::didShowSuccessfully);
    // The state is didShowSuccessfully by now, so this late report is dropped and the count of
    // network errors stays at one.
    f.presenter.onPageLoadFailed(WidgetType::liveTable, f.info);
    EXPECT_EQ(f.view.callsOf<NetworkError>().size(), 1u);
    // A page left in network error reloads by itself when shown again.
    f.view.setViewState(StatsWidgetViewState::networkError);
    // The third load, after the first appearance and the retry, comes from the networkError state
    // with no press of the retry button.
    f.appear();
    EXPECT_EQ(f.view.callsOf<Loaded>().size(), 3u);
}

TEST(StatsWidgetPresenter, MissingTemplate_UnavailableViewAndAnError) {
    PageFixture f;
    // The reporter is shared by the process; clearing it ensures that the last error read below
    // was recorded by this test.
    platform::CrashReporter::shared().reset();
    f.appear();
    // For the user this ends as switched-off statistics do, with the unavailable view and state.
    // The difference is the recorded error, since a missing template is a fault of the
    // installation and not a setting.
    f.presenter.onTemplateUnavailable(WidgetType::liveTable, "no template");
    f.queue->advance(std::chrono::milliseconds(300));
    EXPECT_FALSE(f.view.isShowingLoadingView());
    EXPECT_EQ(f.view.callsOf<Unavailable>().size(), 1u);
    EXPECT_EQ(f.view.viewState(), StatsWidgetViewState::availabilityError);
    ASSERT_FALSE(platform::CrashReporter::shared().recordedErrors().empty());
    EXPECT_EQ(platform::CrashReporter::shared().recordedErrors().back().domain, "Znt.Match.Data.Stats");
}

TEST(StatsWidgetPresenter, PageGoneBeforeTheDelay_NothingHappens) {
    PageFixture f;
    f.appear();
    f.presenter.onWidgetDisplayed();
    // The view is detached while the delayed work is still waiting in the queue, so that work has
    // to check for a view when it runs rather than rely on the one present when it was queued.
    f.presenter.setView(nullptr);
    // Counted after detaching, so a call of any kind made by the late work would change the
    // number.
    const auto calls = f.view.calls().size();
    f.queue->advance(std::chrono::milliseconds(300));
    EXPECT_EQ(f.view.calls().size(), calls);
}

// Knows the single event 4242 and deliberately returns two equal pages, so that dropping
// duplicates would show up as a wrong count.
class TwoWidgets final : public StatsWidgetUseCaseProtocol {
public:
    std::vector<WidgetParams> availableWidgets(std::int64_t eventId) override {
        if (eventId != 4242) return {};
        return {params(WidgetType::liveTable, "live-table"), params(WidgetType::liveTable, "live-table")};
    }
};

// Joins the three texts with "|" so that one string comparison covers all of them and their order.
class RecordingTabsView final : public StatsWidgetTabsViewProtocol {
public:
    void setNavigationHeader(const std::string& event, const std::string& competition, const std::string& flag) override {
        headers.push_back(event + "|" + competition + "|" + flag);
    }
    std::vector<std::string> headers;
};

TEST(StatsWidgetTabsPresenter, GridTypeReachesEveryPage_HeaderOnlyForAKnownEvent) {
    // Plays the event lookup: an empty result stands for an event that is not known.
    StatsWidgetTabsPresenter presenter(std::make_shared<TwoWidgets>(), [](std::int64_t eventId) {
        return eventId == 4242 ? std::optional<StatsWidgetEventHeader>({"A - B", "Ligue 1", "fr"}) : std::nullopt;
    });
    const auto pages = presenter.widgets(4242, std::string("tombrafoot7"));
    ASSERT_EQ(pages.size(), 2u) << "the same widget twice gives two pages";
    for (const auto& page : pages) {
        EXPECT_EQ(page.trackingInfo.tombraSportType, std::optional<std::string>("tombrafoot7"));
        // Clearing the grid type on a copy and comparing it with the untouched widget proves that
        // the presenter changed nothing else in the page.
        auto unchanged = page;
        unchanged.trackingInfo.tombraSportType = std::nullopt;
        EXPECT_EQ(unchanged, params(WidgetType::liveTable, "live-table"));
    }
    EXPECT_TRUE(presenter.widgets(7, std::nullopt).empty());

    RecordingTabsView view;
    presenter.loadEventHeader(4242);  // no view yet: nothing to tell
    presenter.setView(&view);
    presenter.loadEventHeader(7);
    presenter.loadEventHeader(4242);
    // One header after three calls: the first had no view to tell and the second asked for an
    // unknown event.
    EXPECT_EQ(view.headers, std::vector<std::string>{"A - B|Ligue 1|fr"});
}

}  // namespace
}  // namespace quorva
