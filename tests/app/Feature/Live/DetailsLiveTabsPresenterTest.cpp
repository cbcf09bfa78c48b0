// The live-details screen: its tabs and its bell.
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsPresenter.h"

#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/RecordingView.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using State = DetailsLiveNotificationsOptinState;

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

TEST(DetailsLiveTabsUseCase, BellStates) {
    struct Case {
        const char* name;
        LiveNotificationsOptinState optin;
        bool attribute;
        std::vector<DetailsLiveSportOptin> sports;
        std::set<std::string> events;
        State expected;
    };
    const Case cases[] = {
        {"consent refused", LiveNotificationsOptinState::optOutFromCookies, true, {{100, true}}, {"4242"}, State::optOutFromSettings},
        {"system refuses", LiveNotificationsOptinState::optOutFromSystem, true, {{100, true}}, {"4242"}, State::optOutFromSettings},
        {"attribute off", LiveNotificationsOptinState::optIn, false, {{100, true}}, {"4242"}, State::optOutFromSettings},
        {"sport not configured", LiveNotificationsOptinState::optIn, true, {{600, true}}, {"4242"}, State::optOutFromSport},
        {"sport with every type off", LiveNotificationsOptinState::optIn, true, {{100, false}}, {"4242"}, State::optOutFromSport},
        {"event followed", LiveNotificationsOptinState::optIn, true, {{100, true}}, {"1", "4242"}, State::optIn},
        {"event not followed", LiveNotificationsOptinState::optIn, true, {{100, true}}, {"1"}, State::optOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetailsLiveTabsUseCase::state(c.optin, c.attribute, c.sports, c.events, bet(100)), c.expected);
    }
}

// The bell reads the player's own choices: a sport whose types were all turned off in the
// settings is off, whatever its defaults.
TEST(DetailsLiveTabsUseCase, SportOptins_FollowThePlayersChoices) {
    const auto type = [](const char* id, bool on) { return LiveNotificationTypeDomainModel{id, id, "", on}; };
    const std::vector<LiveNotificationsSportDomainModel> sports{
        {100, "Football", {type("start_100", false), type("goal_100", true)}},
        {600, "Tennis", {type("start_600", false), type("set_600", false)}},
        {1250, "Hockey", {}},
    };
    const auto optins = DetailsLiveTabsUseCase::sportOptins(sports);
    ASSERT_EQ(optins.size(), 3u);
    EXPECT_EQ(optins[0].sportId, 100);
    EXPECT_TRUE(optins[0].hasOptedInType) << "one type on is enough";
    EXPECT_FALSE(optins[1].hasOptedInType) << "every type turned off";
    EXPECT_FALSE(optins[2].hasOptedInType) << "no type at all";
    EXPECT_EQ(DetailsLiveTabsUseCase::state(LiveNotificationsOptinState::optIn, true, optins, {"4242"}, bet(600)),
              State::optOutFromSport);
    EXPECT_TRUE(DetailsLiveTabsUseCase::sportOptins({}).empty());
}

struct Tabs { bool liveTracking; bool forum; std::vector<std::string> widgetKeys; };
struct HiddenRow {};
struct Bell { bool isOn; };
struct Alerted { DetailsLiveTabsViewProtocol::Alert alert; std::optional<std::int64_t> sportId; };

class RecordingDetailsLiveView final : public DetailsLiveTabsViewProtocol,
                                       public test::RecordingView<Tabs, HiddenRow, Bell, Alerted> {
public:
    void setupTabs(std::int64_t, bool hasLiveTracking, bool hasForumTab, const std::vector<WidgetParams>& widgets,
                   std::optional<std::int64_t>) override {
        std::vector<std::string> keys;
        for (const auto& widget : widgets) keys.push_back(widget.widgetKey);
        record(Tabs{hasLiveTracking, hasForumTab, keys});
    }
    void hideTabRow() override { record(HiddenRow{}); }
    void setNavigationHeader(const std::string&, const std::string&, const std::string&) override {}
    void setBellState(bool isOn) override { record(Bell{isOn}); }
    void setEventInformationsModel(const EventInformationsModel&) override {}
    void showAlert(Alert alert, std::optional<std::int64_t> sportId) override { record(Alerted{alert, sportId}); }
};

struct FakeDetailsLive final : DetailsLiveTabsUseCaseProtocol {
    std::optional<OddsBettingValidatedBetDomainModel> getValidatedBet(std::int64_t) override { return stored; }
    bool isLiveTrackingAvailable(std::int64_t) override {
        return stored && stored->sportId && DetailsLiveTabsUseCase::hasLiveTracking(*stored->sportId);
    }
    void getNotificationsOptinState(const OddsBettingValidatedBetDomainModel&, StateCompletion completion) override {
        completion(state);
    }
    std::optional<OddsBettingValidatedBetDomainModel> stored;
    State state = State::optOut;
};

struct FakeWidgets final : LiveWidgetUseCaseProtocol {
    std::vector<WidgetParams> availableWidgets(const OddsBettingValidatedBetDomainModel&) override { return widgets; }
    std::vector<WidgetParams> widgets;
};

struct FakeTags final : PushTagCollectionProtocol {
    void addTags(const std::set<std::string>& tags, std::string_view collection) override {
        for (const auto& tag : tags) added.push_back(std::string(collection) + ":" + tag);
    }
    void removeTags(const std::set<std::string>& tags, std::string_view collection) override {
        for (const auto& tag : tags) removed.push_back(std::string(collection) + ":" + tag);
    }
    std::vector<std::string> added, removed;
};

struct Fixture {
    test::InMemoryConfiguration config;
    std::shared_ptr<FakeDetailsLive> useCase = std::make_shared<FakeDetailsLive>();
    std::shared_ptr<FakeWidgets> widgets = std::make_shared<FakeWidgets>();
    std::shared_ptr<FakeTags> tags = std::make_shared<FakeTags>();
    std::shared_ptr<test::RecordingAnalyticsDataSource> analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    RecordingDetailsLiveView view;
    DetailsLiveTabsPresenter presenter{{useCase, widgets, config.configuration, tags, analytics, queue}};
    Fixture() { presenter.setView(&view); }
};

WidgetParams widget(WidgetType type, const char* key) { return {type, "https://w.example/", key, "9", {}}; }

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
        f.useCase->stored = bet(c.sportId);
        f.widgets->widgets = c.widgets;
        f.config.setValue("forum_isMatchTabEnabled", c.forum);
        f.presenter.viewDidLoad(4242, std::nullopt);
        if (c.tabs) {
            const auto tabs = f.view.lastOf<Tabs>();
            ASSERT_TRUE(tabs);
            EXPECT_EQ(tabs->liveTracking, c.tabs->liveTracking);
            EXPECT_EQ(tabs->forum, c.tabs->forum);
            EXPECT_EQ(tabs->widgetKeys, c.tabs->widgetKeys);
        } else {
            EXPECT_EQ(f.view.callsOf<HiddenRow>().size(), 1u);
        }
    }
}

TEST(DetailsLiveTabsPresenter, BellTaps) {
    struct Case {
        State found;
        std::vector<std::string> added;
        std::vector<std::string> removed;
        const char* click;
        bool bellOn;
        std::optional<DetailsLiveTabsViewProtocol::Alert> alert;
    };
    using A = DetailsLiveTabsViewProtocol::Alert;
    const Case cases[] = {
        {State::optOut, {"optin_events:4242"}, {}, "notif_on", true, std::nullopt},
        {State::optIn, {}, {"optin_events:4242"}, "notif_off", false, std::nullopt},
        {State::optOutFromSport, {}, {}, "notif_on", false, A::sports},
        {State::optOutFromSettings, {}, {}, "notif_on", false, A::settings},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.found));
        Fixture f;
        f.useCase->stored = bet(100);
        f.useCase->state = c.found;
        f.presenter.didTapBell(4242);
        EXPECT_TRUE(f.view.callsOf<Bell>().empty()) << "the screen changes on the main queue";
        f.queue->runUntilIdle();
        EXPECT_EQ(f.tags->added, c.added);
        EXPECT_EQ(f.tags->removed, c.removed);
        ASSERT_EQ(f.analytics->clicks.size(), 1u);
        EXPECT_EQ(f.analytics->clicks[0].name, c.click);
        EXPECT_EQ(f.analytics->clicks[0].chapters, (std::vector<std::string>{"page_match", "suivi_live"}));
        ASSERT_TRUE(f.view.lastOf<Bell>());
        EXPECT_EQ(f.view.lastOf<Bell>()->isOn, c.bellOn);
        const auto alert = f.view.lastOf<Alerted>();
        EXPECT_EQ(alert.has_value(), c.alert.has_value());
        if (alert && c.alert) {
            EXPECT_EQ(alert->alert, *c.alert);
            if (*c.alert == A::sports) EXPECT_EQ(alert->sportId, std::optional<std::int64_t>(100));
        }
    }
}

TEST(DetailsLiveTabsPresenter, NoStoredBet_NothingHappens) {
    Fixture f;
    f.presenter.viewDidLoad(4242, std::nullopt);
    f.presenter.didTapBell(4242);
    f.queue->runUntilIdle();
    EXPECT_TRUE(f.view.calls().empty());
    EXPECT_TRUE(f.tags->added.empty());
}

}  // namespace
}  // namespace quorva
