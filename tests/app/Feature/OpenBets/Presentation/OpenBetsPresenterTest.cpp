// The open-bets presenter on shared fakes and a recording view: the order of one load, the
// chip taps and what they track, the day chips, and the filters returned while hidden.
#include "app/Feature/OpenBets/Presentation/OpenBetsPresenter.h"

#include "app/Feature/Arjel/Data/ArjelTrackingRepository.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsTrackingRepository.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"
#include "app/Feature/OpenBets/Data/OpenBetsTrackingRepository.h"
#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCase.h"
#include "app/Feature/OpenBets/Domain/OpenBetsUseCase.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/core/Clock.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferTrackingUseCase.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"
#include "tests/Support/Fakes/RecordingOfferListView.h"
#include "tests/Support/RecordingView.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quorva::test {
namespace {

using namespace std::chrono;

// 9 a.m. in Paris on Monday 5 January 2026.
const platform::Date kNow = sys_days{year{2026} / January / 5} + hours(8);
// The push expectation filtered_sport[100] spells this id out as text, so a new value here has to
// be carried over there.
constexpr std::int64_t kFootball = 100;
// No event built below belongs to tennis. It exists as a sport with one competition, which gives
// the filter map a second entry and the hidden-filters test something other than football to tick.
constexpr std::int64_t kTennis = 200;

// This record and the ones after it each stand for one kind of view call, holding the arguments
// the tests look at. Their place in the RecordingView list below gives the index that kinds()
// turns into a word.
struct SportChips {
    std::vector<SportFilterUIModel> sports;
};
struct CompetitionsCounter {
    std::int64_t count;
};
struct DateChips {
    std::vector<DateShortcutUIModel> dates;
    bool scrolls;
};
// The filter map the presenter hands to the screen. The tests act as that screen: they read the
// map back through stored() and pass it to the next presenter call.
struct StoredFilters {
    SportsCompetitionsFilters filters;
};
struct ScrollToSection {
    std::size_t section;
};
// The state passed with the call is dropped, so a test can tell that the footer was updated and
// when, not what it showed.
struct ArjelFooter {};
struct FavoritesCount {};
// Filled by updateData and completeData alike, so the tests see which lists were shown but not
// through which of the two calls.
struct Rows {
    std::vector<EventsSectionUIModel> sections;
};

// The tab screen and its list in one record, so the order across both shows.
class RecordingOpenBetsView final
    : public OpenBetsViewProtocol,
      public OfferListViewProtocol,
      public RecordingView<SportChips, CompetitionsCounter, DateChips, StoredFilters, ScrollToSection, ArjelFooter,
                           FavoritesCount, Rows> {
public:
    void updateSportFilters(const std::vector<SportFilterUIModel>& sports) override { record(SportChips{sports}); }
    void updateCompetitionsCounter(std::int64_t count) override { record(CompetitionsCounter{count}); }
    void updateDatesShortcut(const std::vector<DateShortcutUIModel>& dates, bool scroll) override {
        record(DateChips{dates, scroll});
    }
    void setSportsCompetitionsFilters(const SportsCompetitionsFilters& filters) override { record(StoredFilters{filters}); }
    void scrollToSection(std::size_t section) override { record(ScrollToSection{section}); }
    void updateArjelFooter(ArjelState) override { record(ArjelFooter{}); }
    void setFavoriteEventsCount(std::int64_t) override { record(FavoritesCount{}); }
    // Recorded nowhere, as with showError, so neither call can appear in the sequences compared
    // through kinds().
    void showLoader() override {}
    void updateData(const std::vector<EventsSectionUIModel>& sections) override { record(Rows{sections}); }
    void completeData(const std::vector<EventsSectionUIModel>& sections) override { record(Rows{sections}); }
    void showError() override {}

    // Gives the recorded calls as short words in order of arrival. The word is looked up by the
    // position of the call's type among the RecordingView arguments, so a list of chips followed
    // by rows reads "chips", "rows".
    std::vector<std::string> kinds() const {
        // The order must match the RecordingView type list exactly, with one word per type. A type
        // added there without a word here makes the lookup read past the array, and a swapped pair
        // silently renames calls.
        static const char* names[] = {"chips", "counter", "dates", "filters", "scroll", "footer", "favorites", "rows"};
        std::vector<std::string> result;
        for (const auto& call : calls()) result.emplace_back(names[call.index()]);
        return result;
    }
};

// Both methods give back the list the fixture set, so the sports and competitions open to
// filtering stay the same whatever the offer fake holds.
class FixedSportsAndFavCompets final : public SportsAndFavCompetsUseCaseProtocol {
public:
    std::vector<SportCompetDomainModel> getSportsAndFavCompets() override { return sports; }
    std::vector<SportCompetDomainModel> makeSportsAndFavCompets(const std::vector<SportDataModel>&) override { return sports; }
    std::vector<SportCompetDomainModel> sports;
};

// Builds an event whose finTs falls on the given day counted from today, 0 being today. kNow is
// 08:00 UTC, so event(2, 3, ...) gets 8 January at 10:00 UTC, 11:00 in Paris: well inside the
// Paris day, away from midnight.
EventDataModel event(std::int64_t eventId, int day, std::int64_t sportId) {
    EventDataModel e;
    e.eventId = eventId;
    e.match = "Match " + std::to_string(eventId);
    e.finTs = kNow + hours(24 * day + 2);
    // Competition 4 is also the football competition in the fixture's sports, so events and
    // filters speak of the same one. The sport's labels stay football whatever sportId is given.
    e.competition = {4, "Ligue 1", "fr", {sportId, "Football", "Foot"}};
    MarketEventDataModel market;
    // Derived from the event id so that markets of different events differ: event 2 gets market
    // 20.
    market.marketId = eventId * 10;
    market.lib = "1N2";
    market.templateId = 2;
    // Three outcomes at positions 1 to 3, as a 1N2 market has: home, draw, away.
    for (std::int64_t pos = 1; pos <= 3; ++pos) market.outcomes.push_back({1.5, "", pos, 2, 0, {}});
    e.markets = {market};
    return e;
}

class OpenBetsPresenterTest : public ::testing::Test {
protected:
    // Sets the fakes before the views are attached, so whatever attaching sets off already finds
    // an offer. A test may still replace these answers before it calls refresh.
    OpenBetsPresenterTest() {
        // Events today and in three days; the offer runs for ten days.
        m_offer->events = platform::ok(std::vector<EventDataModel>{event(1, 0, kFootball), event(2, 3, kFootball)});
        m_offer->sportsWithEvents = platform::ok(std::vector<EventSportDataModel>{{kFootball, "Football", "Foot"},
                                                                                  {kTennis, "Tennis", "Tennis"}});
        // The last date decides how many day chips there are: ten days after 5 January is 15
        // January, and with both ends counted that makes the eleven chips expected below.
        m_offer->lastDate = platform::ok(std::optional<platform::Date>(kNow + hours(24 * 10)));
        // One competition per sport, with ids 4 and 7. The counter expectations of 1 and the
        // competition query for 7 rest on these entries.
        m_sports->sports = {
            {kFootball, "Football", "Foot", {{ActualCompetitionId{4}, "Ligue 1", 1, "fr", {kFootball, "Football", "Foot"}, false}}},
            {kTennis, "Tennis", "Tennis", {{ActualCompetitionId{7}, "Roland-Garros", 1, "fr", {kTennis, "Tennis", "Tennis"}, false}}},
        };
        // The list has its own presenter, and its view must be attached too, or no rows would
        // reach the record. Passing the same object twice is what puts rows and chips in one
        // sequence.
        m_presenter->listPresenter()->attachView(&m_view);
        m_presenter->attachView(&m_view);
        settle();
        // Drops what attaching recorded, so that kinds() in a test starts with the test's own
        // first call.
        m_view.clearCalls();
    }

    // Runs the queues once in this order, because what the worker reads is shown by a turn on the
    // main queue. Work that a main turn puts back on the worker waits for the next settle().
    void settle() {
        m_worker->runUntilIdle();
        m_main->runUntilIdle();
        m_realm.queue->runUntilIdle();
    }
    // Looks only at what was recorded since the last clearCalls(), and gives nothing when no
    // filters came since. A test that needs the map after clearing must therefore take it first.
    std::optional<SportsCompetitionsFilters> stored() const {
        const auto last = m_view.lastOf<StoredFilters>();
        return last ? std::optional<SportsCompetitionsFilters>(last->filters) : std::nullopt;
    }
    // The ids selected in the latest set of chips. It reads that set without checking for one, so
    // at least one chip update must have been recorded since the last clearCalls().
    std::vector<std::int64_t> selectedChips() const {
        std::vector<std::int64_t> ids;
        // Held here: a range over a member of the returned copy would outlive the copy.
        const auto chips = m_view.lastOf<SportChips>();
        for (const auto& chip : chips->sports) {
            if (!chip.isSelected) continue;
            // Only the Sport alternative carries an id. The other chip, for every sport, is given
            // as -1, the same value a test passes to didSelectSportFilter to tap it.
            const auto* sport = std::get_if<SportFilterUIModel::Sport>(&chip.type);
            ids.push_back(sport ? sport->sportId : -1);
        }
        return ids;
    }
    std::vector<std::string> pushEvents() const { return m_batch->descriptions(); }
    // The events of each list shown, by id.
    std::vector<std::vector<std::int64_t>> shownEvents() const {
        std::vector<std::vector<std::int64_t>> shown;
        for (const auto& call : m_view.calls()) {
            const auto* rows = std::get_if<Rows>(&call);
            if (!rows) continue;
            // Opened before the sections are read, so a list shown with no events still counts as
            // an empty entry.
            shown.emplace_back();
            // The day sections are flattened: event 1 today and event 2 in three days read as {1,
            // 2}.
            for (const auto& day : rows->sections) {
                for (const auto& e : day.events) shown.back().push_back(e.model.eventId);
            }
        }
        return shown;
    }
    // The enabled day chips of each set shown.
    std::vector<std::size_t> enabledDays() const {
        std::vector<std::size_t> enabled;
        for (const auto& call : m_view.calls()) {
            if (const auto* chips = std::get_if<DateChips>(&call)) {
                // Starts a count for this set of chips, so a set with no day enabled, or with no
                // chip at all, gives 0 rather than going missing.
                enabled.push_back(0);
                for (const auto& chip : chips->dates) enabled.back() += chip.isEnabled ? 1 : 0;
            }
        }
        return enabled;
    }

    // Members are built in the order they are declared and destroyed in reverse. Standing first,
    // the Realm environment is ready before the favorites data source is made and goes away after
    // it.
    RealmTestEnvironment m_realm;
    // Two separate queues run by hand let a test stop between the reading of a list and its
    // display, which the tests on the first screenful depend on.
    std::shared_ptr<platform::ManualQueue> m_main = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::ManualQueue> m_worker = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<FakeOddsBettingOfferDataSource> m_offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    std::shared_ptr<FixedSportsAndFavCompets> m_sports = std::make_shared<FixedSportsAndFavCompets>();
    std::shared_ptr<FavoriteEventsRepository> m_favorites =
        std::make_shared<FavoriteEventsRepository>(std::make_shared<FavoriteEventsRealmDataSource>());
    std::shared_ptr<FavoriteEventsUseCase> m_favoritesUseCase = std::make_shared<FavoriteEventsUseCase>(m_favorites, m_offer);
    std::shared_ptr<RecordingAnalyticsDataSource> m_analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<RecordingBatchTrackingDataSource> m_batch = std::make_shared<RecordingBatchTrackingDataSource>();
    platform::NotificationBroadcaster m_broadcaster;
    ConfigurationChain m_configuration{"https://backend.test/", std::make_shared<FakeHttpTransport>(), m_main};
    // Shared by the presenter and the day shortcuts, with a clock held at kNow, so both agree on
    // which Paris day is today whatever the date of the test run.
    std::shared_ptr<OfferListDays> m_days =
        std::make_shared<OfferListDays>(std::make_shared<platform::ManualClock>(kNow), "Europe/Paris");
    // Built from nearly every member above, so it has to stay below them. The clock function among
    // its dependencies gives the same kNow as m_days; moving one without the other would put "now"
    // and "today" on different days.
    std::shared_ptr<OpenBetsPresenter> m_presenter = std::make_shared<OpenBetsPresenter>(OpenBetsPresenter::Dependencies{
        std::make_shared<OpenBetsUseCase>(m_offer, nullptr, m_favoritesUseCase), nullptr,
        std::make_shared<OpenBetsTrackingUseCase>(std::make_shared<OpenBetsTrackingRepository>(m_analytics, m_batch),
                                                  std::make_shared<FakeOddsBettingOfferTrackingUseCase>()),
        ArjelUseCase::make(m_configuration.configuration, m_main, m_broadcaster),
        std::make_shared<ArjelTrackingRepository>(m_analytics), std::make_shared<FavoriteEventsTogglerUseCase>(m_favorites),
        m_favoritesUseCase,
        std::make_shared<FavoriteEventsTrackingUseCase>(std::make_shared<FavoriteEventsTrackingRepository>(m_analytics),
                                                        m_favorites, nullptr, nullptr),
        [] { return kNow; }, m_sports, m_days,
        std::make_shared<OpenBetsDateShortcuts>(m_days, "Europe/Paris"), m_main, m_worker});
    RecordingOpenBetsView m_view;
};

TEST_F(OpenBetsPresenterTest, FirstAppearance_LoadsInOrderUnfilteredWithoutFilterTracking) {
    // The arguments are the filters the screen kept, whether filters are to be tracked, and the
    // day the player was on. Here tracking is asked for but there is no filter yet, which is why
    // no screen hit is expected further down.
    m_presenter->refresh(std::nullopt, true, std::nullopt);
    // Two reads take place, yet rows, day chips and filters are recorded once, because firstEvents
    // is left unset here. The next test gives the two reads different lists and gets the three
    // twice.
    settle();
    // Chips, counter and notice at once; the rows, then the day chips, then the filter kept.
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"chips", "counter", "footer", "rows", "dates", "filters"}));
    EXPECT_EQ(selectedChips(), std::vector<std::int64_t>{-1});
    EXPECT_EQ(m_view.lastOf<CompetitionsCounter>()->count, 0);
    // The first events, then the whole list, of the same statement.
    ASSERT_EQ(m_offer->eventsQueries.size(), 2u);
    EXPECT_EQ(m_offer->eventsQueries.front().limit, OpenBetsUseCase::kFirstEvents);
    EXPECT_EQ(m_offer->eventsQueries.back().limit, std::nullopt);
    EXPECT_EQ(m_offer->eventsQueries.back().sportIds, std::vector<std::int64_t>{});
    EXPECT_EQ(m_offer->eventsQueries.back().competitionIds, std::vector<std::int64_t>{});
    // Eleven days, today selected, the days without events disabled.
    const auto dates = m_view.lastOf<DateChips>()->dates;
    ASSERT_EQ(dates.size(), 11u);
    EXPECT_TRUE(dates[0].isSelected);
    EXPECT_TRUE(dates[0].isEnabled);
    // Tuesday 6 January has no event, while index 3, Thursday 8 January, has event 2.
    EXPECT_FALSE(dates[1].isEnabled);
    EXPECT_TRUE(dates[3].isEnabled);
    EXPECT_EQ(dates[0].dayOfWeekLabel + " " + dates[0].dayNumberLabel + " " + dates[0].monthLabel, "LUN 05 JANV");
    EXPECT_TRUE(m_analytics->screens.empty());
    ASSERT_TRUE(stored().has_value());
    // One entry per sport of the fixture, although nothing is selected: the map holds the choices
    // open to the player, not just the ones made.
    EXPECT_EQ(stored()->size(), 2u);
}

// The tab shows its first screenful as soon as it is read, the rest in a later turn once read,
// each with the day chips it gives; a refresh over rows reads the whole list alone, another
// filter its first events again.
TEST_F(OpenBetsPresenterTest, Rows_FirstScreenfulBeforeTheRest) {
    // Answers the limited read alone. The unlimited read still gives events 1 and 2, so the two
    // lists can be told apart.
    m_offer->firstEvents = platform::ok(std::vector<EventDataModel>{event(1, 0, kFootball)});
    m_presenter->refresh(std::nullopt, false, std::nullopt);
    // One worker turn reads the first screenful and one main turn shows it. Running either queue
    // until idle here could bring in the rest and hide the step between.
    m_worker->runOne();
    m_main->runOne();
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"chips", "counter", "footer", "rows", "dates", "filters"}))
        << "the first screenful's turn";
    m_worker->runUntilIdle();
    m_main->runOne();
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"chips", "counter", "footer", "rows", "dates", "filters", "rows",
                                                        "dates", "filters"}));
    EXPECT_EQ(shownEvents(), (std::vector<std::vector<std::int64_t>>{{1}, {1, 2}})) << "the first screenful, then the whole list";
    // The first screenful holds event 1 alone, so only today is enabled. The whole list adds event
    // 2 and with it 8 January.
    EXPECT_EQ(enabledDays(), (std::vector<std::size_t>{1, 2}));
    settle();

    // Forgets the reads made so far, so that the count below is that of the next refresh alone.
    m_offer->eventsQueries.clear();
    // The filters go back just as the presenter gave them, so the rows on screen still answer them
    // and a limited read would gain nothing.
    m_presenter->refresh(stored(), false, std::nullopt);
    settle();
    ASSERT_EQ(m_offer->eventsQueries.size(), 1u) << "rows shown: the whole list alone";
    EXPECT_EQ(m_offer->eventsQueries.back().limit, std::nullopt);

    m_offer->eventsQueries.clear();
    m_presenter->didSelectSportFilter(kFootball, stored());
    settle();
    ASSERT_EQ(m_offer->eventsQueries.size(), 2u) << "another filter: its first events first";
    EXPECT_EQ(m_offer->eventsQueries.front().limit, OpenBetsUseCase::kFirstEvents);
    EXPECT_EQ(m_offer->eventsQueries.front().sportIds, std::vector<std::int64_t>{kFootball});
}

// A sport picked while the rest of the list arrives: the rest of the former filter is dropped
// wherever it is (still read, or waiting on the main queue), with its day chips; the new
// filter's rows, day chips and filter follow alone.
TEST_F(OpenBetsPresenterTest, Rows_ASportPickedWhileTheRestArrivesDropsTheFormerRest) {
    struct Case {
        const char* name;
        // Run just before the new sport is tapped, to bring the rest of the former list to the
        // point under test.
        std::function<void()> rest;
    };
    // Doing nothing leaves the second read on the worker queue. Running the worker finishes that
    // read and leaves its result waiting for a main turn.
    const std::vector<Case> cases{
        {"rest being read", [] {}},
        {"rest waiting on the main queue", [this] { m_worker->runUntilIdle(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every sport: two events, the first screenful the first of them.
        m_offer->events = platform::ok(std::vector<EventDataModel>{event(1, 0, kFootball), event(2, 3, kFootball)});
        m_offer->firstEvents = platform::ok(std::vector<EventDataModel>{event(1, 0, kFootball)});
        // On the second pass the football filter of the first is still in place. Asking for no
        // filter is then a change again, so the first screenful comes on its own as it did before.
        m_presenter->refresh(std::nullopt, false, std::nullopt);
        m_worker->runOne();
        m_main->runUntilIdle();
        // Makes sure the tap below really comes between the two lists: event 1 is shown and event
        // 2 is not.
        ASSERT_EQ(shownEvents().back(), std::vector<std::int64_t>{1});
        c.rest();

        // Football: one event on the fifth day.
        m_offer->events = platform::ok(std::vector<EventDataModel>{event(5, 4, kFootball)});
        // Both reads give the same list, so the new filter's rows are expected once. A second set
        // of rows could only come from the dropped list.
        m_offer->firstEvents = m_offer->events;
        const auto filters = stored();
        m_view.clearCalls();
        m_presenter->didSelectSportFilter(kFootball, filters);
        settle();
        EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"chips", "counter", "rows", "dates", "filters"}));
        EXPECT_EQ(shownEvents(), (std::vector<std::vector<std::int64_t>>{{5}}));
        ASSERT_TRUE(m_view.lastOf<DateChips>());
        const auto dates = m_view.lastOf<DateChips>()->dates;
        ASSERT_EQ(dates.size(), 11u);
        // Event 5 falls on 9 January, index 4. Being the first day with events, it is selected
        // although today comes before it.
        EXPECT_TRUE(dates[4].isEnabled && dates[4].isSelected);
        // One set of chips with one enabled day. Day chips left over from the former filter would
        // add another entry to this list.
        EXPECT_EQ(enabledDays(), std::vector<std::size_t>{1});
        EXPECT_TRUE(stored()->at(kFootball).isSportFilterChecked);
    }
}

// Follows the football chip through selecting, deselecting and then tapping every sport. The push
// and hit totals run on through the whole test, so an unchanged total is what shows that a tap was
// not tracked.
TEST_F(OpenBetsPresenterTest, SportChips_TrackFilteredSportOnlyWhenSelectingAndResetTheDate) {
    m_presenter->refresh(std::nullopt, false, std::nullopt);
    settle();
    // The player is on the fourth day.
    auto dates = m_view.lastOf<DateChips>()->dates;
    // 8 January, the day of event 2, used further down as the day the player had chosen.
    const auto fourthDay = dates[3];
    // Taken before clearCalls(), which would leave stored() with nothing to read.
    const auto filters = stored();

    m_view.clearCalls();
    m_presenter->didSelectSportFilter(kFootball, filters);
    settle();
    EXPECT_EQ(pushEvents(), std::vector<std::string>{"filtered_sport[100]"});
    EXPECT_EQ(selectedChips(), std::vector<std::int64_t>{kFootball});
    ASSERT_EQ(m_analytics->screens.size(), 1u);
    EXPECT_EQ(m_analytics->screens.back().name, "filtre_offre");
    EXPECT_EQ(m_offer->eventsQueries.back().sportIds, std::vector<std::int64_t>{kFootball});
    // An unfiltered load gives 0. Football selected gives 1, having one competition in the
    // fixture.
    EXPECT_EQ(m_view.lastOf<CompetitionsCounter>()->count, 1);
    // A chip tap drops the date choice: the first day with events again.
    EXPECT_TRUE(m_view.lastOf<DateChips>()->dates[0].isSelected);

    // The selected chip again: deselected, neither push event nor sport hit.
    m_presenter->refresh(stored(), false, fourthDay);
    settle();
    // A refresh keeps the day it is given: index 3 is selected rather than the first day with
    // events.
    EXPECT_TRUE(m_view.lastOf<DateChips>()->dates[3].isSelected);
    m_presenter->didSelectSportFilter(kFootball, stored());
    settle();
    // Still the one push from the first tap, since the deselection adds none.
    EXPECT_EQ(pushEvents().size(), 1u);
    EXPECT_EQ(m_analytics->screens.size(), 1u);
    EXPECT_EQ(selectedChips(), std::vector<std::int64_t>{-1});

    // All sports: tracked as "tous_sports"; an unknown sport changes nothing.
    m_presenter->didSelectSportFilter(-1, stored());
    settle();
    // One impression from selecting football and one from every sport. The deselection in between
    // left none.
    ASSERT_EQ(m_analytics->impressions.size(), 2u);
    EXPECT_EQ(m_analytics->impressions.back().front().creation, "tous_sports");
    const auto loads = m_offer->eventsQueries.size();
    // 999 is not among the fixture's sports.
    m_presenter->didSelectSportFilter(999, stored());
    EXPECT_EQ(m_offer->eventsQueries.size(), loads);
}

TEST_F(OpenBetsPresenterTest, DateChips_TapTracksAnotherDayAndScrollFollowsWithoutTracking) {
    m_presenter->refresh(std::nullopt, false, std::nullopt);
    settle();
    const auto dates = m_view.lastOf<DateChips>()->dates;
    // Only days with events have a section, so a chip's index is not a section's index. 8 January
    // is chip 3 but section 1, and the two are matched by their date.
    const std::vector<DateSectionHeaderUIModel> sections{{"AUJOURD'HUI", dates[0].date}, {"JEUDI", dates[3].date}};
    m_view.clearCalls();

    // Today is already selected, so tapping it again is no change of day and leaves no hit.
    m_presenter->didSelectDateShortcut(dates[0], 0, dates, sections);
    EXPECT_TRUE(m_analytics->screens.empty());
    m_presenter->didSelectDateShortcut(dates[3], 3, dates, sections);
    ASSERT_EQ(m_analytics->screens.size(), 1u);
    EXPECT_EQ(m_analytics->screens.back().name, "filtre_date");
    EXPECT_EQ(m_analytics->screens.back().appCustomVars.at(AnalyticsAppCustomVar::pageType), "filtre");
    // Section 1 for chip 3: the target comes from the section headers, not from the index of the
    // tapped chip.
    EXPECT_EQ(m_view.lastOf<ScrollToSection>()->section, 1u);
    EXPECT_TRUE(m_view.lastOf<DateChips>()->dates[3].isSelected);
    // A disabled day's chip finds no section: nothing.
    const auto calls = m_view.calls().size();
    m_presenter->didSelectDateShortcut(dates[1], 1, dates, sections);
    EXPECT_EQ(m_view.calls().size(), calls);

    // The way back, from the list to the chips: the section reached by scrolling selects the chip
    // of its date. The chips passed in still have today selected, so the next checks show the
    // selection moving rather than being added.
    m_presenter->selectDateShortcut(sections[1], dates);
    EXPECT_TRUE(m_view.lastOf<DateChips>()->dates[3].isSelected);
    EXPECT_FALSE(m_view.lastOf<DateChips>()->dates[0].isSelected);
    // Still the single hit of the tap on 8 January.
    EXPECT_EQ(m_analytics->screens.size(), 1u);
}

TEST_F(OpenBetsPresenterTest, FiltersReturnedWhileHidden_AreTrackedAtTheNextAppearance) {
    m_presenter->refresh(std::nullopt, false, std::nullopt);
    settle();
    // A copy, which the test edits as the filter screen would. The presenter learns of the change
    // only when the map is passed to refresh.
    auto filters = *stored();
    // The tennis entry holds one competition, Roland-Garros with id 7, so begin() can only be that
    // one. The sport's own flag is left alone.
    filters.at(kTennis).competitionFiltersById.begin()->second.isChecked = true;
    m_presenter->stopObserving();
    // Hidden: the screen keeps the map and asks for the tracking when it shows again.
    m_presenter->attachView(&m_view);
    // The true asks for the tracking of the filters passed along; the first refresh of this test
    // passed false and had none to report.
    m_presenter->refresh(filters, true, std::nullopt);
    settle();
    ASSERT_EQ(m_analytics->screens.size(), 1u);
    EXPECT_EQ(m_analytics->screens.back().name, "filtre_compet");
    EXPECT_EQ(m_analytics->impressions.back().front().variant, "Roland-Garros");
    EXPECT_EQ(m_offer->eventsQueries.back().competitionIds, std::vector<std::int64_t>{7});
    // Ticking a competition is enough for its sport's chip to show as selected.
    EXPECT_EQ(selectedChips(), std::vector<std::int64_t>{kTennis});
    EXPECT_EQ(m_view.lastOf<CompetitionsCounter>()->count, 1);
}

TEST_F(OpenBetsPresenterTest, DayChips_NoneForAnOfferEndingBeforeToday) {
    // Two days before now is 3 January, so no day runs from today to the end of the offer. The set
    // of chips still arrives, but empty.
    m_offer->lastDate = platform::ok(std::optional<platform::Date>(kNow - hours(48)));
    m_presenter->refresh(std::nullopt, false, std::nullopt);
    settle();
    EXPECT_TRUE(m_view.lastOf<DateChips>()->dates.empty());
    // The read succeeds but finds no last date, unlike a failed read. The outcome is the same
    // empty set of chips.
    m_offer->lastDate = platform::ok(std::optional<platform::Date>());
    m_presenter->refresh(std::nullopt, false, std::nullopt);
    settle();
    EXPECT_TRUE(m_view.lastOf<DateChips>()->dates.empty());
}

}  // namespace
}  // namespace quorva::test
