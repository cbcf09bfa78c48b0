// The favourite-events presenter on shared fakes: empty or listed, the chips only for one sport,
// the market-type choice kept in the repository, removals one by one and all at once.
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsPresenter.h"

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsTrackingRepository.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsOfferList.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"
#include "app/Utils/Resources/R.h"

#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingFavoriteEventsView.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quorva::test {
namespace {

using namespace std::chrono;
using Ids = std::vector<std::int64_t>;
using Calls = std::vector<RecordingFavoriteEventsView::Record>;

// Nine o'clock UTC, ten in Paris in winter. Events end a few hours later, so they fall on the same
// day in either zone.
const platform::Date kNow = sys_days{year{2026} / December / 3} + hours(9);

// The id also sets the end time, so event 1 ends an hour after kNow and event 3 three hours after:
// ascending ids are also the order in time. Sport 100 is named Football, another id Tennis.
EventDataModel event(std::int64_t eventId, std::int64_t sportId, std::int64_t marketId) {
    EventDataModel e;
    e.eventId = eventId;
    e.match = "Match " + std::to_string(eventId);
    e.finTs = kNow + hours(eventId);
    e.competition = {4, "Ligue 1", "fr", {sportId, sportId == 100 ? "Football" : "Tennis", ""}};
    MarketEventDataModel market;
    market.marketId = marketId;
    market.lib = "1N2";
    market.templateId = 2;
    // Positions start at 1, not 0, as the outcomes of an offer are numbered in these tests.
    for (std::int64_t pos = 1; pos <= 3; ++pos) market.outcomes.push_back({2.0, "", pos, 2, 0, {}});
    e.markets = {market};
    return e;
}

// The presenter runs on the real use cases, repositories and store, with a fake offer, recorded
// analytics and a recording view. Its two queues move just when a test runs them, so the moment
// between a read and its display can be checked.
class FavoriteEventsPresenterTest : public ::testing::Test {
protected:
    FavoriteEventsPresenterTest() { m_presenter->setView(&m_view); }

    // The offer's statements on the worker queue, then their answers on the main queue.
    void settle() {
        // The worker goes first because its reads post their answers to the main queue; the other
        // way round, the answers would still be waiting when the test looks at the view.
        m_worker->runUntilIdle();
        m_main->runUntilIdle();
    }

    // Adds to the stored favourites without removing earlier ones, and makes the same events the
    // answer of the unfiltered query, so store and offer agree.
    void store(const std::vector<EventDataModel>& events) {
        for (const auto& e : events) m_favorites->addFavoriteEvent({e.eventId, e.competition.sport.sportId, e.finTs});
        m_offer->favoriteEvents = platform::ok(events);
    }
    // The screen-hit names sent so far, then forgotten.
    std::vector<std::string> hits() {
        // Lists the screens before the clicks whatever order they were sent in, so an expectation
        // on mixed hits shows the order within each kind and not between them.
        std::vector<std::string> names;
        for (const auto& screen : m_analytics->screens) names.push_back(screen.name);
        for (const auto& click : m_analytics->clicks) names.push_back("click " + click.name);
        m_analytics->screens.clear();
        m_analytics->clicks.clear();
        return names;
    }

    RealmTestEnvironment m_realm;
    std::shared_ptr<FakeOddsBettingOfferDataSource> m_offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    std::shared_ptr<FavoriteEventsRepository> m_favorites =
        std::make_shared<FavoriteEventsRepository>(std::make_shared<FavoriteEventsRealmDataSource>());
    std::shared_ptr<RecordingAnalyticsDataSource> m_analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<platform::ManualQueue> m_main = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::ManualQueue> m_worker = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<FavoriteEventsUseCase> m_useCase = std::make_shared<FavoriteEventsUseCase>(m_favorites, m_offer);
    // The use case and the favourites repository are shared with the test, which can therefore
    // read the selected type and the stored favourites the presenter works on. The fixed clock and
    // the named time zone keep the days independent of the machine.
    std::shared_ptr<FavoriteEventsPresenter> m_presenter = std::make_shared<FavoriteEventsPresenter>(FavoriteEventsPresenter::Dependencies{
        m_useCase, m_favorites, makeFavoriteEventsOfferList(m_useCase, nullptr), nullptr,
        std::make_shared<FavoriteEventsTogglerUseCase>(m_favorites),
        std::make_shared<FavoriteEventsTrackingUseCase>(std::make_shared<FavoriteEventsTrackingRepository>(m_analytics),
                                                        m_favorites, std::make_shared<OddsBettingOfferRepository>(m_offer),
                                                        nullptr),
        std::make_shared<OfferListDays>(std::make_shared<platform::ManualClock>(kNow), "Europe/Paris"), m_main, m_worker});
    RecordingFavoriteEventsView m_view;
};

TEST_F(FavoriteEventsPresenterTest, Appearance_EmptyOrListedWithChipsOnlyForOneSport) {
    // A row gives the favourites, the exact calls the view must receive before the filters, and
    // the count sent with the page view.
    struct Row {
        const char* name;
        std::vector<EventDataModel> favorites;
        Calls list;
        std::int64_t count;
    };
    // Events 1 and 2 share sport 100, so the chips are shown; 1 and 3 belong to sports 100 and
    // 600, so they are hidden. With no favourites, neither a list nor a chip call is made.
    const std::vector<Row> rows{
        {"none", {}, {ShowFavoritesLoader{}, ShowFavoritesEmptyView{}}, 0},
        {"one sport", {event(1, 100, 10), event(2, 100, 20)},
         {ShowFavoritesLoader{}, HideFavoritesEmptyView{}, UpdateFavoritesData{{1, 2}}, SetFavoritesChipsVisible{true}}, 2},
        {"two sports", {event(1, 100, 10), event(3, 600, 30)},
         {ShowFavoritesLoader{}, HideFavoritesEmptyView{}, UpdateFavoritesData{{1, 3}}, SetFavoritesChipsVisible{false}},
         2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The favourites of the row before would otherwise add to this one's and change its sports
        // and its count. The calls are cleared after storing, so the comparison starts at the
        // appearance.
        m_favorites->removeAllFavoriteEvents();
        store(row.favorites);
        m_view.clearCalls();
        m_presenter->viewWillAppear();
        settle();
        auto calls = m_view.calls();
        ASSERT_FALSE(calls.empty());
        ASSERT_TRUE(std::holds_alternative<UpdateFavoritesFilters>(calls.back())) << "the filters come last";
        // The filters call is checked by its type and place, then taken off, so the rows need not
        // describe its chips.
        calls.pop_back();
        EXPECT_EQ(calls, row.list);
        ASSERT_EQ(m_analytics->screens.size(), 1u);
        EXPECT_EQ(m_analytics->screens[0].name, "mes_favoris");
        EXPECT_EQ(m_analytics->screens[0].screenCustomVars, (std::vector<AnalyticsCustomValue>{row.count}));
        // Called for its clearing alone: the next row expects exactly one screen again.
        hits();
    }
}

TEST_F(FavoriteEventsPresenterTest, Chips_SelectKeepsTheTypeAndTapAgainClears) {
    store({event(1, 100, 10), event(2, 100, 20)});
    // The filtered answer holds event 2 alone, so the list shown tells which of the two queries
    // was used.
    m_offer->favoriteEventsOfType = platform::ok(std::vector<EventDataModel>{event(2, 100, 25)});
    m_offer->favoriteMarketTypes = platform::ok(std::vector<MarketTypeDataModel>{{7, "Buteur"}, {8, "Corners"}});
    m_presenter->viewWillAppear();
    settle();
    hits();
    m_view.clearCalls();

    // The chip carries its market type as text; "7" must end up as the number 7 in the repository,
    // where the next read finds it.
    m_presenter->didTouchChipFilter({"Buteur", "7", ChipFilterStyle::plain});
    settle();
    EXPECT_EQ(m_favorites->selectedMarketTypeId(), 7);
    EXPECT_EQ(m_view.lastOf<UpdateFavoritesData>(), UpdateFavoritesData{{2}});
    const auto filters = m_view.lastOf<UpdateFavoritesFilters>();
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->selectedMarketTypeId, 7);
    EXPECT_EQ(filters->chips.front().style, ChipFilterStyle::selected);
    ASSERT_EQ(m_analytics->screens.size(), 1u);
    // A single hit is sent, without a second page view for the reload. Its last value tells a
    // chip, "acces_rapide", from a choice in the filter list, "pop_in".
    EXPECT_EQ(m_analytics->screens[0].screenCustomVars,
              (std::vector<AnalyticsCustomValue>{std::string("Buteur"), std::string(), std::string(),
                                                 std::string("mes_favoris"), std::string("acces_rapide")}));
    hits();

    // The same chip, now in its selected style, clears the choice. The filtered answer is still
    // set on the fake, so seeing 1 and 2 again proves that the unfiltered query ran.
    m_presenter->didTouchChipFilter({"Buteur", "7", ChipFilterStyle::selected});
    settle();
    EXPECT_EQ(m_favorites->selectedMarketTypeId(), std::nullopt);
    EXPECT_EQ(m_view.lastOf<UpdateFavoritesData>(), (UpdateFavoritesData{{1, 2}}));
    EXPECT_TRUE(hits().empty()) << "clearing is not tracked";

    // The choice of no particular type is tracked too when made from the list, under the fixed
    // label "tous_les_paris" and not the title "Tous" on screen.
    m_presenter->didSelectMarketTypeFilter(AllMarketTypeFilterUIModel{"Tous"});
    settle();
    EXPECT_EQ(m_analytics->screens.at(0).screenCustomVars->front(), AnalyticsCustomValue(std::string("tous_les_paris")));
    EXPECT_EQ(m_analytics->screens.at(0).screenCustomVars->back(), AnalyticsCustomValue(std::string("pop_in")));
}

TEST_F(FavoriteEventsPresenterTest, StarOff_RemovesTheLastAndShowsTheEmptyView) {
    store({event(1, 100, 10)});
    m_presenter->viewWillAppear();
    settle();
    hits();
    // From here the offer has no events, so the reload after the removal cannot bring event 1
    // back.
    m_offer->favoriteEvents = platform::ok(std::vector<EventDataModel>{});
    m_view.clearCalls();
    // The list passes the event's names with the star change, and the hit below takes its sport,
    // competition and match from them.
    m_presenter->listPresenter()->didChangeFavorite(EventInformationsModel{1, "Match 1", kNow, 100, "Football", "Ligue 1"}, false);
    settle();
    EXPECT_FALSE(m_favorites->isFavoriteEvent(1));
    ASSERT_GE(m_view.calls().size(), 2u);
    // Looked for in second place, where an appearance without favourites has it, after the loader.
    EXPECT_EQ(m_view.calls()[1], RecordingFavoriteEventsView::Record{ShowFavoritesEmptyView{}});
    ASSERT_EQ(m_analytics->screens.size(), 1u);
    EXPECT_EQ(m_analytics->screens[0].name, "retrait_favoris");
    EXPECT_EQ(m_analytics->screens[0].screenCustomVars,
              (std::vector<AnalyticsCustomValue>{std::string("mes_favoris"), std::string(), std::string("Football"),
                                                 std::string("Ligue 1"), std::string("Match 1")}));
}

TEST_F(FavoriteEventsPresenterTest, DeleteAll_CancelKeepsThemValidateRemovesThem) {
    store({event(1, 100, 10), event(2, 100, 20)});
    m_presenter->viewWillAppear();
    settle();
    hits();

    // No queue is run here, so the alert and its hits must come during the tap itself.
    m_presenter->didTapDeleteAll();
    EXPECT_EQ(m_view.lastOf<ShowFavoritesAlert>(), ShowFavoritesAlert{R::string::favoriteEvents::deleteTitle()});
    // The screen and the click belong to the same tap; the screen is first because hits() puts
    // screens ahead of clicks.
    EXPECT_EQ(hits(), (std::vector<std::string>{"confirmation_suppression", "click supprimer_tous_favoris"}));
    // Cancelling leaves both favourites stored, and its click is filed under the page and then the
    // confirmation.
    m_view.cancel();
    EXPECT_EQ(m_favorites->getFavoriteEvents().size(), 2u);
    EXPECT_EQ(m_analytics->clicks.back().chapters, (std::vector<std::string>{"mes_favoris", "confirmation_suppression"}));
    hits();

    // The alert is opened a second time, since each answer belongs to one opening. Its hits,
    // checked above, are dropped so that those of the validation stand alone.
    m_presenter->didTapDeleteAll();
    hits();
    m_view.clearCalls();
    m_view.validate();
    settle();
    EXPECT_TRUE(m_favorites->getFavoriteEvents().empty());
    ASSERT_GE(m_view.calls().size(), 2u);
    EXPECT_EQ(m_view.calls()[1], RecordingFavoriteEventsView::Record{ShowFavoritesEmptyView{}});
    // One removal per favourite still on offer, sent before they were deleted.
    EXPECT_EQ(hits(), (std::vector<std::string>{"retrait_favoris", "retrait_favoris", "click " +
                                                    AnalyticsLabel::cleaned(R::string::common::validate())}));
}

// The offer is read off the main queue: the screen shows its loader until the worker has run,
// the page view is tracked with the count read, and a read overtaken by a newer one shows nothing.
TEST_F(FavoriteEventsPresenterTest, Loads_RunOnTheWorkerQueue_AndAnOvertakenReadShowsNothing) {
    store({event(1, 100, 10), event(2, 100, 20)});
    m_offer->favoriteMarketTypes = platform::ok(std::vector<MarketTypeDataModel>{{7, "Buteur"}});
    m_presenter->viewWillAppear();
    // Just the main queue runs, so the worker has read nothing yet: the loader is up, and the page
    // view, which needs the count, has not been sent.
    m_main->runUntilIdle();
    EXPECT_EQ(m_view.calls(), (Calls{ShowFavoritesLoader{}}));
    EXPECT_TRUE(m_analytics->screens.empty());

    // A chip tap before the first answer: only the newer read is shown, the page view still counts.
    m_presenter->didTouchChipFilter({"Buteur", "7", ChipFilterStyle::plain});
    // Set after the tap and before the worker runs. The filtered read still finds it, which shows
    // that the tap itself does not query the offer.
    m_offer->favoriteEventsOfType = platform::ok(std::vector<EventDataModel>{event(2, 100, 25)});
    settle();
    // Both reads have run by now, yet the view received one list, {2}, from the newer read.
    // Showing the older one as well would make the unfiltered list flash up or replace the
    // filtered one.
    EXPECT_EQ(m_view.callsOf<UpdateFavoritesData>(), (std::vector<UpdateFavoritesData>{{{2}}}));
    const auto filters = m_view.callsOf<UpdateFavoritesFilters>();
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].selectedMarketTypeId, 7);
    ASSERT_FALSE(m_analytics->screens.empty());
    // The page view waited for its count and so comes after the chip's hit. It reports 2, the
    // stored favourites, although the filtered list shows one event.
    EXPECT_EQ(m_analytics->screens.back().name, "mes_favoris");
    EXPECT_EQ(m_analytics->screens.back().screenCustomVars, (std::vector<AnalyticsCustomValue>{std::int64_t{2}}));
}

}  // namespace
}  // namespace quorva::test
