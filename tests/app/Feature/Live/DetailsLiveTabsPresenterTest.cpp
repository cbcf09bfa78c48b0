// The live-details screen: its tabs and its bell.
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsPresenter.h"

#include "app/Feature/Live/Details/Data/DetailsLiveTrackingRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/RecordingView.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/logging/Logger.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorva {
namespace {

using State = DetailsLiveNotificationsOptinState;

// A bet on event 4242 where just the sport varies. The tests below expect 4242 in their opt-in and
// opt-out lists, so the two must change together.
OddsBettingValidatedBetDomainModel bet(std::int64_t sportId) {
    OddsBettingValidatedBetDomainModel b;
    b.eventId = 4242;
    b.eventName = "Lens - Lille";
    b.sportId = sportId;
    b.sportName = "Sport";
    b.compName = "Ligue";
    b.statId = 9;
    return b;
}

// Pins the order in which the bell's conditions win: the settings first, then the sport, then the
// event. The rows that fail on an earlier condition keep the later ones favourable, so the
// expected state can come from that condition alone.
TEST(DetailsLiveTabsUseCase, BellStates) {
    struct Case {
        const char* name;
        LiveNotificationsOptinState optin;
        bool attribute;
        std::vector<DetailsLiveSportOptin> sports;
        bool eventFollowed;
        // What the bell should be for a bet on sport 100, whichever sports the row configures.
        State expected;
    };
    const Case cases[] = {
        {"consent refused", LiveNotificationsOptinState::optOutFromCookies, true, {{100, true}}, true, State::optOutFromSettings},
        {"system refuses", LiveNotificationsOptinState::optOutFromSystem, true, {{100, true}}, true, State::optOutFromSettings},
        {"attribute off", LiveNotificationsOptinState::optIn, false, {{100, true}}, true, State::optOutFromSettings},
        {"sport not configured", LiveNotificationsOptinState::optIn, true, {{600, true}}, true, State::optOutFromSport},
        {"sport with every type off", LiveNotificationsOptinState::optIn, true, {{100, false}}, true, State::optOutFromSport},
        {"event followed", LiveNotificationsOptinState::optIn, true, {{100, true}}, true, State::optIn},
        {"event not followed", LiveNotificationsOptinState::optIn, true, {{100, true}}, false, State::optOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bet is on sport 100, so a list holding just sport 600 counts as not configured even
        // though 600 is on.
        EXPECT_EQ(DetailsLiveTabsUseCase::state(c.optin, c.attribute, c.sports, c.eventFollowed, bet(100)), c.expected);
    }
}

// The bell reads the player's own choices: a sport whose types were all turned off in the
// settings is off, whatever its defaults.
TEST(DetailsLiveTabsUseCase, SportOptins_FollowThePlayersChoices) {
    // The id doubles as the label, since these checks depend on the on flag alone.
    const auto type = [](const char* id, bool on) { return LiveNotificationTypeDomainModel{id, id, "", on}; };
    const std::vector<LiveNotificationsSportDomainModel> sports{
        {100, "Football", {type("start_100", false), type("goal_100", true)}},
        {600, "Tennis", {type("start_600", false), type("set_600", false)}},
        {1250, "Hockey", {}},
    };
    // The result has one entry per sport in the order given, and a sport without types still gets
    // its entry; the indexes below rely on this.
    const auto optins = DetailsLiveTabsUseCase::sportOptins(sports);
    ASSERT_EQ(optins.size(), 3u);
    EXPECT_EQ(optins[0].sportId, 100);
    EXPECT_TRUE(optins[0].hasOptedInType) << "one type on is enough";
    EXPECT_FALSE(optins[1].hasOptedInType) << "every type turned off";
    EXPECT_FALSE(optins[2].hasOptedInType) << "no type at all";
    // The event is passed as followed, yet the answer is optOutFromSport: with all of tennis's
    // types off, the sport outranks the event.
    EXPECT_EQ(DetailsLiveTabsUseCase::state(LiveNotificationsOptinState::optIn, true, optins, true, bet(600)),
              State::optOutFromSport);
    EXPECT_TRUE(DetailsLiveTabsUseCase::sportOptins({}).empty());
}

// The reads behind the bell: the attribute only with the consent and the system allowing
// notifications, the event asked by its own id.
TEST(DetailsLiveTabsUseCase, ReadsTheAttributeOnlyWhenAllowed_AndAsksForTheBetsEvent) {
    struct Case {
        LiveNotificationsOptinState optin;
        // Whether the attribute source should be called at all, not the value it gives.
        bool attributeRead;
        State expected;
    };
    const Case cases[] = {
        {LiveNotificationsOptinState::optIn, true, State::optIn},
        {LiveNotificationsOptinState::optOutFromSystem, false, State::optOutFromSettings},
        {LiveNotificationsOptinState::optOutFromCookies, false, State::optOutFromSettings},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.optin));
        bool attributeRead = false;
        // Collects the event ids asked for, so a repeated question would show as a second entry.
        std::vector<std::int64_t> asked;
        // The stored slips play no part in the bell's state.
        DetailsLiveTabsUseCase useCase(
            nullptr, DetailsLiveTabsUseCase::Sources{
                         [&](auto completion) { completion(c.optin); },
                         [&](auto completion) {
                             // Set when the source is called, which tells a skipped read from one
                             // whose answer was ignored.
                             attributeRead = true;
                             completion(true);
                         },
                         [](auto completion) { completion(std::vector<DetailsLiveSportOptin>{{100, true}}); },
                         [&](std::int64_t eventId, auto completion) {
                             asked.push_back(eventId);
                             // Says yes to the bet's own event alone; a question about another id
                             // would end in optOut instead of optIn.
                             completion(eventId == 4242);
                         }});
        // The sources answer at once, so the state is already here when the call returns. It stays
        // empty if the completion is never called, and the comparison then fails.
        std::optional<State> found;
        useCase.getNotificationsOptinState(bet(100), [&](State state) { found = state; });
        EXPECT_EQ(found, std::optional<State>(c.expected));
        EXPECT_EQ(attributeRead, c.attributeRead);
        // The event question is checked just for the allowed case; the refused ones make no claim
        // about whether it was asked.
        if (c.attributeRead) {
            EXPECT_EQ(asked, std::vector<std::int64_t>{4242});
        }
    }
}

// These four small types are the entries that the recording view stores, one type per kind of
// call, so a test can ask for the last Bell or all HiddenRow entries.
struct Tabs { bool liveTracking; bool forum; std::vector<std::string> widgetKeys; };
struct HiddenRow {};
struct Bell { bool isOn; };
struct Alerted { DetailsLiveTabsViewProtocol::Alert alert; std::optional<std::int64_t> sportId; };

// Turns the presenter's calls into typed entries in the order they arrive. The header and the
// event information are accepted without an entry, so an empty call list speaks for the tabs, the
// tab row, the bell and the alerts.
class RecordingDetailsLiveView final : public DetailsLiveTabsViewProtocol,
                                       public test::RecordingView<Tabs, HiddenRow, Bell, Alerted> {
public:
    void setupTabs(std::int64_t, bool hasLiveTracking, bool hasForumTab, const std::vector<WidgetParams>& widgets,
                   std::optional<std::int64_t>) override {
        std::vector<std::string> keys;
        // Keeps the keys in the order received, enough to see which widgets passed the presenter's
        // filter.
        for (const auto& widget : widgets) keys.push_back(widget.widgetKey);
        record(Tabs{hasLiveTracking, hasForumTab, keys});
    }
    void hideTabRow() override { record(HiddenRow{}); }
    void setNavigationHeader(const std::string&, const std::string&, const std::string&) override {}
    void setBellState(bool isOn) override { record(Bell{isOn}); }
    void setEventInformationsModel(const EventInformationsModel&) override {}
    void showAlert(Alert alert, std::optional<std::int64_t> sportId) override { record(Alerted{alert, sportId}); }
};

// Stands in for the use case with one optional bet, returned whatever id is asked. Leaving stored
// empty plays the event without a bet.
struct FakeDetailsLive final : DetailsLiveTabsUseCaseProtocol {
    std::optional<OddsBettingValidatedBetDomainModel> getValidatedBet(std::int64_t) override { return stored; }
    bool isLiveTrackingAvailable(std::int64_t) override {
        // Applies the real sport rule, so the tab cases exercise which sports have live tracking.
        // A missing bet or a bet without a sport gives false before anything is dereferenced.
        return stored && stored->sportId && DetailsLiveTabsUseCase::hasLiveTracking(*stored->sportId);
    }
    void getNotificationsOptinState(const OddsBettingValidatedBetDomainModel&, StateCompletion completion) override {
        // Answers before returning, so any delay seen by a test comes from the presenter's queue.
        completion(state);
    }
    std::optional<OddsBettingValidatedBetDomainModel> stored;
    State state = State::optOut;
};

struct FakeWidgets final : LiveWidgetUseCaseProtocol {
    std::vector<WidgetParams> availableWidgets(const OddsBettingValidatedBetDomainModel&) override { return widgets; }
    std::vector<WidgetParams> widgets;
};

// Notes which events are opted in or out by a bell tap. The bulk calls do nothing, and
// isEventOptIn answers no at once.
struct FakeEvents final : LiveNotificationsEventsUseCaseProtocol {
    void isEventOptIn(std::int64_t, std::function<void(bool)> completion) override { completion(false); }
    void addOptinEvent(std::int64_t eventId) override { added.push_back(eventId); }
    void removeOptinEvent(std::int64_t eventId) override { removed.push_back(eventId); }
    void addOptinEvents(const OddsBettingValidatedBetSlipDomainModel&) override {}
    void removeOptinEvents(const std::vector<std::string>&) override {}
    // Kept apart so that a tap can be checked for doing one and not the other.
    std::vector<std::int64_t> added, removed;
};

struct RecordingTracking final : DetailsLiveTrackingUseCaseProtocol {
    void trackNotificationOn() override { clicks.push_back("notif_on"); }
    void trackNotificationOff() override { clicks.push_back("notif_off"); }
    void trackLiveTrackingScreen(const std::string&, const std::string&, const std::string&) override {}
    std::vector<std::string> clicks;
};

// A presenter wired to fakes that the test can fill before acting and inspect afterwards. Work
// sent to the queue waits until the test runs it.
struct Fixture {
    test::InMemoryConfiguration config;
    std::shared_ptr<FakeDetailsLive> useCase = std::make_shared<FakeDetailsLive>();
    std::shared_ptr<FakeWidgets> widgets = std::make_shared<FakeWidgets>();
    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>();
    std::shared_ptr<RecordingTracking> tracking = std::make_shared<RecordingTracking>();
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    RecordingDetailsLiveView view;
    // Declared last because members are built in declaration order and this one uses those above.
    // It is also destroyed first, so the view it was given is still alive at that point.
    DetailsLiveTabsPresenter presenter{{useCase, widgets, config.configuration, events, tracking, queue}};
    Fixture() { presenter.setView(&view); }
};

// The warnings written while it lives.
class LoggedWarnings {
public:
    // The logger is shared by the whole process, so existing sinks are dropped first and the
    // stream receives this test's lines alone.
    LoggedWarnings() {
        platform::Logger::shared().removeAllSinks();
        platform::Logger::shared().addSink(platform::LogSink::stream(m_console), platform::LogLevel::warning);
    }
    // The sink writes to m_console, which dies with this object, so it has to be detached first.
    // The logger is left with no sinks at all.
    ~LoggedWarnings() { platform::Logger::shared().removeAllSinks(); }
    std::size_t count(const std::string& text) {
        // Pushes out pending lines before the text is copied; without it a warning could be
        // missed.
        platform::Logger::shared().flush();
        const std::string logged = m_console.str();
        std::size_t found = 0;
        // Moves on one character after a match, so overlapping matches count too: "aa" is found
        // twice in "aaa".
        for (auto at = logged.find(text); at != std::string::npos; at = logged.find(text, at + 1)) ++found;
        return found;
    }

private:
    std::ostringstream m_console;
};

WidgetParams widget(WidgetType type, const char* key) { return {type, "https://w.example/", key, "9", {}}; }

// Loads the screen with different sports, widgets and forum settings, then checks which tabs are
// asked for. Sport 1250 has live tracking and 999 has none, so with 999 the tabs depend on the
// widgets and the forum.
TEST(DetailsLiveTabsPresenter, TabsPerSportWidgetsAndForum) {
    struct Case {
        const char* name;
        std::int64_t sportId;
        std::vector<WidgetParams> widgets;
        bool forum;
        std::optional<Tabs> tabs;  // none: the tab row is hidden
    };
    const Case cases[] = {
        {"sport 1250, nothing else: live tracking only", 1250, {}, false, Tabs{true, false, {}}},
        {"sport 999, head-to-head dropped, forum on", 999,
         {widget(WidgetType::headToHeadNew, "h2h"), widget(WidgetType::liveTable, "table")}, true, Tabs{false, true, {"table"}}},
        {"nothing to show", 999, {}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Has to be in place before viewDidLoad: without a stored bet the presenter makes none of
        // the recorded calls.
        f.useCase->stored = bet(c.sportId);
        f.widgets->widgets = c.widgets;
        f.config.setValue("forum_isMatchTabEnabled", c.forum);
        f.presenter.viewDidLoad(4242, std::nullopt);
        if (c.tabs) {
            // The queue has not been run, so the tabs must reach the view during viewDidLoad
            // itself.
            const auto tabs = f.view.lastOf<Tabs>();
            ASSERT_TRUE(tabs);
            EXPECT_EQ(tabs->liveTracking, c.tabs->liveTracking);
            EXPECT_EQ(tabs->forum, c.tabs->forum);
            EXPECT_EQ(tabs->widgetKeys, c.tabs->widgetKeys);
        } else {
            // With no tracking, widget or forum the row is hidden, and exactly once.
            EXPECT_EQ(f.view.callsOf<HiddenRow>().size(), 1u);
        }
    }
}

TEST(DetailsLiveTabsPresenter, BellTaps) {
    // One bell tap: the state found at that moment, then what should follow from it in the
    // opt-ins, the analytics, the bell and the alert.
    struct Case {
        State found;
        std::vector<std::int64_t> added;
        std::vector<std::int64_t> removed;
        const char* click;
        bool bellOn;
        std::optional<DetailsLiveTabsViewProtocol::Alert> alert;
        std::size_t warnings;
    };
    using A = DetailsLiveTabsViewProtocol::Alert;
    // A tap flips the event when it is the event that decides: optOut adds 4242 and turns the bell
    // on, optIn removes it and turns the bell off. When the sport or the settings block it, no
    // event changes, the bell stays off and an alert is shown, but the notif_on click is still
    // tracked.
    const Case cases[] = {
        {State::optOut, {4242}, {}, "notif_on", true, std::nullopt, 1},
        {State::optIn, {}, {4242}, "notif_off", false, std::nullopt, 1},
        {State::optOutFromSport, {}, {}, "notif_on", false, A::sports, 0},
        {State::optOutFromSettings, {}, {}, "notif_on", false, A::settings, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.found));
        Fixture f;
        LoggedWarnings warnings;
        f.useCase->stored = bet(100);
        f.useCase->state = c.found;
        f.presenter.didTapBell(4242);
        // The fake state is delivered at once, so an empty list here shows that the bell waits for
        // the queue and not for the answer.
        EXPECT_TRUE(f.view.callsOf<Bell>().empty()) << "the screen changes on the main queue";
        f.queue->runUntilIdle();
        EXPECT_EQ(f.events->added, c.added);
        EXPECT_EQ(f.events->removed, c.removed);
        EXPECT_EQ(f.tracking->clicks, (std::vector<std::string>{c.click}));
        ASSERT_TRUE(f.view.lastOf<Bell>());
        EXPECT_EQ(f.view.lastOf<Bell>()->isOn, c.bellOn);
        const auto alert = f.view.lastOf<Alerted>();
        EXPECT_EQ(alert.has_value(), c.alert.has_value());
        // A mismatch has already been reported by the line above; this guard avoids reading an
        // empty optional.
        if (alert && c.alert) {
            EXPECT_EQ(alert->alert, *c.alert);
            // The sports alert carries the bet's sport, 100. For the settings alert no sport is
            // checked.
            if (*c.alert == A::sports) {
                EXPECT_EQ(alert->sportId, std::optional<std::int64_t>(100));
            }
        }
        EXPECT_EQ(warnings.count("User action not implemented"), c.warnings) << "one warning per tap, none with an alert";
    }
}

TEST(DetailsLiveTabsPresenter, NoStoredBet_NothingHappens) {
    // The use case keeps its empty bet, so both loading and tapping must stop early.
    Fixture f;
    f.presenter.viewDidLoad(4242, std::nullopt);
    f.presenter.didTapBell(4242);
    // Runs anything that was posted, so a late change to the view would show in the checks below.
    f.queue->runUntilIdle();
    EXPECT_TRUE(f.view.calls().empty());
    EXPECT_TRUE(f.events->added.empty());
    EXPECT_TRUE(f.tracking->clicks.empty());
}

// The bell's clicks and the live-tracking page as the analytics receive them.
TEST(DetailsLiveTrackingRepository, BellClicksAndTheLiveTrackingPage) {
    const auto analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    DetailsLiveTrackingRepository repository(analytics);
    repository.trackNotificationOn();
    repository.trackNotificationOff();
    using Click = test::RecordingAnalyticsDataSource::Click;
    // Compared as a whole list: the order, the chapters and the number have to match as well as
    // the names, and an extra click would fail.
    EXPECT_EQ(analytics->clicks, (std::vector<Click>{{{"page_match", "suivi_live"}, 7, "notif_on"},
                                                     {{"page_match", "suivi_live"}, 7, "notif_off"}}));
    repository.trackLiveTrackingScreen("Football", "Ligue 1", "Lens - Lille");
    // Stops the test here if no screen was sent, since front() on an empty vector is undefined.
    ASSERT_EQ(analytics->screens.size(), 1u);
    const auto& screen = analytics->screens.front();
    EXPECT_EQ(screen.name, "suivi_live");
    EXPECT_EQ(screen.chapters, (std::vector<std::string>{"page_match"}));
    EXPECT_EQ(screen.level2, 2);
    EXPECT_EQ(screen.appCustomVars.size(), 3u) << "sport, competition and event";
}

}  // namespace
}  // namespace quorva
