// The sport details presenter on shared fakes: what a page load shows and tracks in both modes,
// the chip and market-type list rules, the star switches and the ways out.
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsPresenter.h"

#include "app/Feature/Arjel/Data/ArjelTrackingRepository.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsTrackingRepository.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/SportsOffer/SportDetails/Domain/SportDetailsUseCase.h"
#include "app/Utils/Resources/R.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/core/Clock.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/Support/Fakes/FakePromosPagesUseCase.h"
#include "tests/Support/Fakes/FakeSportDetailsOfferRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingOfferListView.h"
#include "tests/Support/Fakes/RecordingSportDetailsView.h"
#include "tests/Support/Fakes/RecordingSportsCoordinator.h"
#include "tests/Support/Fakes/RecordingSportsTrackingUseCase.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quorva::test {
namespace {

using namespace std::chrono;
using Hits = std::vector<std::string>;
using Query = FakeSportDetailsOfferRepository::EventsQuery;

// Nine o'clock UTC is ten in Paris in winter, so events starting one and two hours later fall on
// the same local day and share one section.
const platform::Date kNow = sys_days{year{2026} / December / 3} + hours(9);
const SportDetailsType kSport = SportUIModel{100, "Football", std::nullopt, std::nullopt};
const SportDetailsType kCompetition = CompetUIModel{"Ligue 1", ActualCompetitionId{4}, "Football"};

// The start time follows the id, so event 1 comes before event 2 in time. The market id differs
// between the default events and those stored for one market type.
EventDataModel event(std::int64_t eventId, std::int64_t marketId) {
    EventDataModel e;
    e.eventId = eventId;
    e.match = "Match " + std::to_string(eventId);
    e.finTs = kNow + hours(eventId);
    e.competition = {4, "Ligue 1", "fr", {100, "Football", "Foot"}};
    MarketEventDataModel market;
    market.marketId = marketId;
    market.lib = "1N2";
    market.templateId = 2;
    for (std::int64_t pos = 1; pos <= 3; ++pos) market.outcomes.push_back({1.5 + static_cast<double>(pos), "", pos, 2, 0, {}});
    e.markets = {market};
    return e;
}

std::vector<MarketTypeDataModel> types(int count) {
    std::vector<MarketTypeDataModel> all;
    for (int id = 1; id <= count; ++id) all.push_back({id, "T" + std::to_string(id)});
    return all;
}

class SportDetailsPresenterTest : public ::testing::Test {
protected:
    SportDetailsPresenterTest() {
        // The key is the market type, with nullopt for no filter. Event 2 alone is stored under
        // type 5, so a list of just {2} proves that the filtered rows arrived.
        m_offer->eventsByType[std::nullopt] = {event(1, 10), event(2, 20)};
        m_offer->eventsByType[5] = {event(2, 25)};
        // Twelve types are more than the ten that get their own chip, so the more chip appears.
        m_offer->marketTypes = platform::ok(types(12));
        // Coordinator and list view are in place before the page view attaches. Whatever attaching
        // causes is then run and cleared, so each test starts with an empty page record. m_list is
        // not cleared here.
        m_presenter->setCoordinator(m_coordinator, m_coordinator);
        m_presenter->listPresenter()->attachView(&m_list);
        m_presenter->attachView(&m_view);
        settle();
        m_view.clearCalls();
    }

    // Runs the queues in the order results travel: background reads first, then their delivery on
    // the main queue, then Realm work. It is a single pass, so work the main queue posts back to
    // the worker waits for the next settle().
    void settle() {
        m_worker->runUntilIdle();
        m_main->runUntilIdle();
        m_realm.queue->runUntilIdle();
    }
    // The events of the last rows the list got, in order.
    std::vector<std::int64_t> listedEvents() const {
        std::vector<std::int64_t> ids;
        // Reads only the newest data update, and gives an empty list if none has arrived yet.
        const auto data = m_list.lastOf<UpdateOfferData>();
        if (!data) return ids;
        for (const auto& day : data->sections) {
            for (const auto& e : day.events) ids.push_back(e.model.eventId);
        }
        return ids;
    }
    // Gives none when no events were queried. After eventsQueries is cleared, none therefore means
    // that nothing reloaded.
    std::optional<Query> lastQuery() const {
        return m_offer->eventsQueries.empty() ? std::nullopt : std::optional<Query>(m_offer->eventsQueries.back());
    }

    // Declared first because members are built in this order: the Realm environment exists before
    // the favourites repository below and is destroyed after it.
    RealmTestEnvironment m_realm;
    std::shared_ptr<platform::ManualQueue> m_main = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::ManualQueue> m_worker = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<FakeSportDetailsOfferRepository> m_offer = std::make_shared<FakeSportDetailsOfferRepository>();
    // One repository serves the toggler, the favourites use case and the tracking, so a star
    // stored through the presenter is visible to isFavoriteEvent() and to the count.
    std::shared_ptr<FavoriteEventsRepository> m_favorites =
        std::make_shared<FavoriteEventsRepository>(std::make_shared<FavoriteEventsRealmDataSource>());
    std::shared_ptr<FavoriteEventsUseCase> m_favoritesUseCase =
        std::make_shared<FavoriteEventsUseCase>(m_favorites, std::make_shared<FakeOddsBettingOfferDataSource>());
    // The favourites tracking, the Arjel tracking and the presenter itself all write to this
    // recorder, so a test reads their hits in one place.
    std::shared_ptr<RecordingAnalyticsDataSource> m_analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<RecordingSportsTrackingUseCase> m_tracking = std::make_shared<RecordingSportsTrackingUseCase>();
    platform::NotificationBroadcaster m_broadcaster;
    ConfigurationChain m_configuration{"https://backend.test/", std::make_shared<FakeHttpTransport>(), m_main};
    std::shared_ptr<RecordingSportsCoordinator> m_coordinator = std::make_shared<RecordingSportsCoordinator>();
    std::shared_ptr<FakePromosPagesUseCase> m_pages = std::make_shared<FakePromosPagesUseCase>();
    std::shared_ptr<RecordingPromosPagesTracking> m_pagesTracking = std::make_shared<RecordingPromosPagesTracking>();
    // The initializer reads the members above, so it has to stay below them. The fixed clock and
    // time zone keep day grouping independent of the machine, and the two manual queues let a test
    // stop between a read and its delivery.
    std::shared_ptr<SportDetailsPresenter> m_presenter = std::make_shared<SportDetailsPresenter>(SportDetailsPresenter::Dependencies{
        std::make_shared<SportDetailsUseCase>(m_offer, nullptr, m_favoritesUseCase), nullptr, nullptr, m_tracking,
        ArjelUseCase::make(m_configuration.configuration, m_main, m_broadcaster),
        std::make_shared<ArjelTrackingRepository>(m_analytics), std::make_shared<FavoriteEventsTogglerUseCase>(m_favorites),
        m_favoritesUseCase,
        std::make_shared<FavoriteEventsTrackingUseCase>(std::make_shared<FavoriteEventsTrackingRepository>(m_analytics),
                                                        m_favorites, nullptr, nullptr),
        m_analytics, std::make_shared<OfferListDays>(std::make_shared<platform::ManualClock>(kNow), "Europe/Paris"), m_main,
        m_worker, m_pages, m_pagesTracking});
    RecordingSportDetailsView m_view;
    RecordingOfferListView m_list;
};

TEST_F(SportDetailsPresenterTest, LoadPage_ShowsEventsFiltersAndNoticeThenTracksThePage) {
    struct Row {
        const char* name;
        SportDetailsType detailsType;
        Query query;
        Hits hits;
    };
    // A sport page queries by sport id and leaves the competitions empty; a competition page does
    // the reverse with a set of one id. The third value is the market type, absent in both rows.
    const std::vector<Row> rows{
        {"sport", kSport, {100, std::nullopt, std::nullopt}, {"sportPage Football 100"}},
        {"competition", kCompetition, {std::nullopt, std::set<std::int64_t>{4}, std::nullopt},
         {"competitionPage Football Ligue 1 4"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each page load follows an appearance.
        m_presenter->attachView(&m_view);
        // Cleared after attaching, so the single filter update expected below comes from the load
        // and not from the appearance.
        m_view.clearCalls();
        m_tracking->hits.clear();
        m_presenter->loadPage(row.detailsType, std::nullopt);
        settle();
        EXPECT_EQ(lastQuery(), row.query);
        EXPECT_EQ(listedEvents(), (std::vector<std::int64_t>{1, 2}));
        const auto filters = ChipFilterUIMapping::filters({{1, "T1"}, {2, "T2"}, {3, "T3"}, {4, "T4"}, {5, "T5"}, {6, "T6"},
                                                           {7, "T7"}, {8, "T8"}, {9, "T9"}, {10, "T10"}, {11, "T11"}, {12, "T12"}});
        // Twelve types plus the "all" entry, which comes first in the list.
        ASSERT_EQ(filters.size(), 13u);
        EXPECT_EQ(std::get<AllMarketTypeFilterUIModel>(filters.front()).title, R::string::sports::filterAll());
        const auto shown = m_view.callsOf<UpdateSportDetailsFilters>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].filters, filters);
        // The chips have no "all" entry, and types 11 and 12 get no chip of their own: they are
        // reached through the more chip, which has the id "-1".
        EXPECT_EQ(shown[0].chips.size(), 11u) << "ten types and the more chip";
        EXPECT_EQ(shown[0].chips.back(), (ChipFilterUIModel{R::string::sports::filterMore(), "-1", ChipFilterStyle::link}));
        EXPECT_EQ(m_view.lastOf<DisplaySportDetailsArjel>(), DisplaySportDetailsArjel{ArjelState::first});
        EXPECT_EQ(m_tracking->hits, row.hits);
    }
}

// The events' and the market types' statements run on the worker queue, the list's loader
// meanwhile; a chip shows its choice at once on the types read last; of two loads, only the
// newer one's types are shown.
TEST_F(SportDetailsPresenterTest, Loads_RunOnTheWorkerQueue_TheChipsFollowTheChoiceAtOnce) {
    m_list.clearCalls();
    m_presenter->loadPage(kSport, std::nullopt);
    // Only the main queue runs here, so the worker's reads stay pending. The loader must already
    // be shown while both read counters are still at zero.
    m_main->runUntilIdle();
    EXPECT_EQ(m_list.kinds(), (std::vector<std::string>{"loader"}));
    EXPECT_TRUE(m_view.callsOf<UpdateSportDetailsFilters>().empty());
    EXPECT_EQ(m_offer->marketTypeReads, 0);
    EXPECT_TRUE(m_offer->eventsQueries.empty());
    settle();
    EXPECT_EQ(m_offer->marketTypeReads, 1);
    EXPECT_EQ(m_list.kinds(), (std::vector<std::string>{"loader", "data"}));
    ASSERT_EQ(m_view.callsOf<UpdateSportDetailsFilters>().size(), 1u);

    m_view.clearCalls();
    // No queue runs between the tap and the check, so this update can only use the types kept from
    // the earlier read.
    m_presenter->didTouchChipFilter({"T5", "5", ChipFilterStyle::plain}, kSport, std::nullopt);
    auto shown = m_view.callsOf<UpdateSportDetailsFilters>();
    ASSERT_EQ(shown.size(), 1u) << "before any read";
    EXPECT_EQ(shown[0].selectedMarketTypeId, 5);
    // Without an "all" chip, T1 is at index 0 and T5 at index 4.
    EXPECT_EQ(shown[0].chips.at(4).style, ChipFilterStyle::selected);
    settle();
    EXPECT_EQ(m_view.callsOf<UpdateSportDetailsFilters>().size(), 1u) << "the same types: nothing to redraw";

    // A different set of types makes the next read worth a redraw, unlike the unchanged set just
    // above.
    m_offer->marketTypes = platform::ok(types(3));
    m_view.clearCalls();
    m_presenter->loadFilters(kSport, 1);
    m_presenter->loadFilters(kSport, 2);
    settle();
    shown = m_view.callsOf<UpdateSportDetailsFilters>();
    // Each call shows its own choice at once on the old twelve types, which makes two updates.
    // Only the second call's read is shown, making three; a fourth would mean the older load was
    // not dropped.
    ASSERT_EQ(shown.size(), 3u) << "two at once, one read";
    // Three types plus "all": the last update carries the newly read types together with the newer
    // choice, 2.
    EXPECT_EQ(shown.back().filters.size(), 4u);
    EXPECT_EQ(shown.back().selectedMarketTypeId, 2);
}

// A chip tap: which events load next, whether the list opens, and what is tracked.
TEST_F(SportDetailsPresenterTest, ChipTap_FollowsTheChipRules) {
    struct Row {
        const char* name;
        SportDetailsType detailsType;
        // The caller passes in the type now selected. Tapping chip 5 while this is 5 clears the
        // filter, whereas tapping it while this is 3 or none selects 5.
        std::optional<std::int64_t> current;
        // The more chip has the id "-1" in both of its rows. As a link with nothing selected it
        // opens the list; highlighted, with type 11 chosen from beyond the ten chips, it clears
        // the choice.
        ChipFilterUIModel chip;
        std::optional<Query> query;  // none: nothing reloads
        bool opensFilter;
        // Clearing a choice reloads the events but records no hit, while selecting a type or
        // opening the list records one.
        Hits hits;
    };
    const std::vector<Row> rows{
        {"a type selects it", kSport, std::nullopt, {"T5", "5", ChipFilterStyle::plain}, Query{100, std::nullopt, 5}, false,
         {"sportFilter T5 Football acces_rapide"}},
        {"a competition's type", kCompetition, 3, {"T5", "5", ChipFilterStyle::plain},
         Query{std::nullopt, std::set<std::int64_t>{4}, 5}, false, {"competitionFilter T5 Football Ligue 1 acces_rapide"}},
        {"the selected type clears", kSport, 5, {"T5", "5", ChipFilterStyle::selected}, Query{100, std::nullopt, std::nullopt},
         false, {}},
        {"a chip that is no number clears", kSport, 5, {"?", "x", ChipFilterStyle::plain},
         Query{100, std::nullopt, std::nullopt}, false, {}},
        {"more as a link opens the list", kSport, std::nullopt, {"Plus", "-1", ChipFilterStyle::link}, std::nullopt, true,
         {"sportFilter Plus Football acces_rapide"}},
        {"more highlighted clears", kSport, 11, {"Plus", "-1", ChipFilterStyle::selected},
         Query{100, std::nullopt, std::nullopt}, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one presenter, so its records are emptied before each tap. Otherwise a
        // row expecting no reload would see the query of the row before.
        m_offer->eventsQueries.clear();
        m_tracking->hits.clear();
        m_view.clearCalls();
        m_presenter->didTouchChipFilter(row.chip, row.detailsType, row.current);
        settle();
        EXPECT_EQ(lastQuery(), row.query);
        EXPECT_EQ(m_view.callsOf<ShowSportDetailsMarketTypeFilter>().size(), row.opensFilter ? 1u : 0u);
        // A tap that only opens the list need not update the filters, so lastOf() is read only
        // when a reload is expected. The selected type must then equal the one queried, including
        // none after a clear.
        if (row.query) {
            EXPECT_EQ(m_view.lastOf<UpdateSportDetailsFilters>()->selectedMarketTypeId, row.query->marketTypeId);
        }
        EXPECT_EQ(m_tracking->hits, row.hits);
    }
}

TEST_F(SportDetailsPresenterTest, ListChoice_ReloadsWithItAndTracksItAsPopIn) {
    // The fixture may already have caused first reads, so the test counts from this baseline.
    const int firstReads = m_offer->firstEventsReads;
    m_presenter->didSelectMarketTypeFilter(MarketTypeFilterUIModel{"T5", 5}, kSport);
    settle();
    EXPECT_EQ(m_offer->firstEventsReads, firstReads + 1) << "another type's rows: its first events come first";
    EXPECT_EQ(lastQuery(), (Query{100, std::nullopt, 5}));
    EXPECT_EQ(listedEvents(), (std::vector<std::int64_t>{2}));
    // The "all" entry maps to no market type in the query and is tracked as "-" in place of a type
    // name.
    m_presenter->didSelectMarketTypeFilter(AllMarketTypeFilterUIModel{"Tous"}, kSport);
    settle();
    EXPECT_EQ(lastQuery(), (Query{100, std::nullopt, std::nullopt}));
    EXPECT_EQ(m_offer->firstEventsReads, firstReads + 2);
    EXPECT_EQ(m_tracking->hits, (Hits{"sportFilter T5 Football pop_in", "sportFilter - Football pop_in"}));
    // Back on the page with the same type: the rows stay where the player left them.
    m_presenter->loadPage(kSport, std::nullopt);
    settle();
    // The type is still none, so this load adds no first read, whereas each of the two changes of
    // type above added one.
    EXPECT_EQ(m_offer->firstEventsReads, firstReads + 2);

    m_presenter->didTouchFilterView(kCompetition);
    // The page load just before also tracks its page, so only the newest hit is compared. No
    // settle() is needed, as both the hit and the display happen within the call.
    EXPECT_EQ(m_tracking->hits.back(), "filterOpening competition");
    EXPECT_EQ(m_view.calls().back(), (RecordingSportDetailsView::Record{ShowSportDetailsMarketTypeFilter{}}));
}

TEST_F(SportDetailsPresenterTest, StarSwitch_StoresTheFavoriteTracksItAndCountsIt) {
    // Confirms that the fixture left no calls behind, so the counts seen later come from this
    // test.
    EXPECT_EQ(m_view.calls(), (std::vector<RecordingSportDetailsView::Record>{}));
    m_presenter->loadPage(kCompetition, std::nullopt);
    settle();
    // Id, name and start time match event(2), so the star set here belongs to an event the page
    // lists.
    const EventInformationsModel lyon{2, "Match 2", kNow + hours(2), 100, "Football", "Ligue 1"};
    // The change enters through the list presenter, yet the page view gets the new count and the
    // hit names the page kind, which proves that the two presenters are connected.
    m_presenter->listPresenter()->didChangeFavorite(lyon, true);
    settle();
    EXPECT_TRUE(m_favorites->isFavoriteEvent(2));
    EXPECT_EQ(m_view.lastOf<SetSportDetailsFavoriteCount>(), SetSportDetailsFavoriteCount{1});
    // Stops the test here if nothing was tracked, since back() on an empty vector is undefined.
    ASSERT_FALSE(m_analytics->screens.empty());
    const auto& hit = m_analytics->screens.back();
    EXPECT_EQ(hit.name, "ajout_favoris");
    EXPECT_EQ(hit.level2, 7);
    // The order matters: page kind, sport, competition, then match. The first value follows the
    // page loaded above, here a competition.
    EXPECT_EQ(hit.screenCustomVars, (std::vector<AnalyticsCustomValue>{std::string("page_competition"), std::string("Football"),
                                                                      std::string("Ligue 1"), std::string("Match 2")}));

    // The next load stars the event; switching it off removes it.
    m_presenter->loadPage(kSport, std::nullopt);
    settle();
    const auto data = m_list.lastOf<UpdateOfferData>();
    ASSERT_TRUE(data);
    // Both events fall on the same day in start order, so index 1 is event 2, the one just
    // starred.
    EXPECT_TRUE(data->sections.front().events.at(1).model.eventDetails.isFavorite);
    m_presenter->listPresenter()->didChangeFavorite(lyon, false);
    settle();
    EXPECT_FALSE(m_favorites->isFavoriteEvent(2));
    EXPECT_EQ(m_analytics->screens.back().name, "retrait_favoris");
    EXPECT_EQ(m_view.lastOf<SetSportDetailsFavoriteCount>(), SetSportDetailsFavoriteCount{0});

    // Once the screen has gone, the count is no longer followed.
    m_presenter->detachView();
    // Cleared after detaching and settled again after the new star, so a count delivered late
    // would still show up as a call.
    m_view.clearCalls();
    m_presenter->listPresenter()->didChangeFavorite(lyon, true);
    settle();
    EXPECT_TRUE(m_view.calls().empty());
}

TEST_F(SportDetailsPresenterTest, WaysOut_FavoritesIconAndMatch) {
    m_presenter->didTapFavoriteEvents(kSport);
    // The click carries the page kind, which comes from the details type passed with the tap.
    EXPECT_EQ(m_analytics->clicks.back(), (RecordingAnalyticsDataSource::Click{{"ouverture_mes_favoris"}, 7, "page_sport"}));
    EXPECT_EQ(m_coordinator->destinations, (std::vector<SportsCoordinatorDestination>{SportsDestination::FavoriteEvents{}}));

    m_offer->eventsQueries.clear();
    // The market type 5 is passed along for the case where the match does not open. While the
    // coordinator opens it, no events are queried.
    m_presenter->didTapMoreMarkets(2, kSport, 5);
    EXPECT_EQ(m_coordinator->matches, (std::vector<std::int64_t>{2}));
    EXPECT_TRUE(m_offer->eventsQueries.empty()) << "the match opened";
    // From here the coordinator reports that the match was not opened, and the same tap must
    // reload the page with type 5 kept.
    m_coordinator->opensMatch = false;
    m_presenter->didTapMoreMarkets(2, kSport, 5);
    settle();
    EXPECT_EQ(lastQuery(), (Query{100, std::nullopt, 5})) << "the match did not open: the page reloads";
}

// A competition page shows its promotion page after its second event; its display and a tap
// are tracked, and the tap opens the link. A sport page asks for none.
TEST_F(SportDetailsPresenterTest, CompetitionPromotionBanner_ShownTrackedAndOpened) {
    // Stored under competition id 4, the id of kCompetition, so only a request for that
    // competition finds it.
    m_pages->competitionPages[4] = PromoDomainModel{"page-4", true, platform::Url("https://cdn.quorva.example/p.png"),
                                                    platform::Url("https://www.quorva.example/p"), PromoActionType::webView,
                                                    "Le championnat"};
    m_presenter->loadPage(kSport, std::nullopt);
    settle();
    // The sport load runs first, while the record is still empty. Checked after the competition
    // load, a request from the sport page could not be told apart.
    EXPECT_TRUE(m_pages->asked.empty());
    m_presenter->loadPage(kCompetition, std::nullopt);
    settle();
    EXPECT_EQ(m_pages->asked, std::vector<std::int64_t>{4});
    // The impression joins the promotion's label, the sport and the competition, and is recorded
    // by the load itself, before a tap.
    EXPECT_EQ(m_pagesTracking->hits, std::vector<std::string>{"impression Le championnat/Football/Ligue 1"});
    const auto data = m_list.lastOf<UpdateOfferData>();
    ASSERT_TRUE(data.has_value());
    // Gathers banners from each event of each day, so the count of one also proves that the banner
    // is not repeated under the other event.
    std::vector<PromoPageUIModel> banners;
    for (const auto& day : data->sections) {
        for (const auto& e : day.events) {
            for (const auto& row : e.elementsAfterExpandZone) {
                if (const auto* banner = row.as<PromoPageUIModel>()) banners.push_back(*banner);
            }
        }
    }
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].id, "page-4");

    // The competition passed with the tap supplies the sport and competition names for the click
    // hit, in the same order as the impression.
    m_presenter->didTapPromoPage(banners[0], std::get<CompetUIModel>(kCompetition));
    EXPECT_EQ(m_pagesTracking->hits.back(), "click Le championnat/Football/Ligue 1");
    EXPECT_EQ(m_coordinator->destinations.back(),
              SportsCoordinatorDestination(SportsDestination::PromoAction{"webView", platform::Url("https://www.quorva.example/p")}));

    // Without a link type nothing happens, not even a hit.
    auto unlinked = banners[0];
    // Only the link type is removed and the address stays, so the missing type alone must stop the
    // tap.
    unlinked.actionType.reset();
    // Both totals are taken before the tap because earlier steps have already filled the two
    // records.
    const auto hits = m_pagesTracking->hits.size();
    const auto destinations = m_coordinator->destinations.size();
    m_presenter->didTapPromoPage(unlinked, std::get<CompetUIModel>(kCompetition));
    EXPECT_EQ(m_pagesTracking->hits.size(), hits);
    EXPECT_EQ(m_coordinator->destinations.size(), destinations);
}

}  // namespace
}  // namespace quorva::test
