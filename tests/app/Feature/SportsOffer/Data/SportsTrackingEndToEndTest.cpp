// The sports list's hits through the real tracking services, to the local backend's collector
// (web analytics) and the push client (events): first as the list sends them while a person
// uses it, then each report of the sports pages and filters.
#include "app/Feature/Tracking/FavoriteCompetitions/FavoriteCompetitionsTrackingRepository.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsTrackingUseCase.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsUseCase.h"
#include "app/Feature/Privacy/Domain/OptinsMapping.h"
#include "app/Feature/SportsOffer/Data/SportsTrackingRepository.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTrackingUseCase.h"
#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"
#include "tests/Support/Fakes/FakeFavoriteCompetitionsRepository.h"
#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/FakeSportsOfferRepository.h"
#include "tests/Support/Fakes/RecordingSportsCoordinator.h"
#include "tests/Support/Fakes/RecordingSportsView.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Feature/Tracking/CollectorBackend.h"
#include "tests/app/Feature/Tracking/TrackingTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva {
namespace {

using Parts = std::vector<std::string>;

// The collector backend is a base class, so it is built before the members below and can lend them
// its URL, transport and queue. Each test gets a fresh backend and tracking stack.
class SportsTrackingEndToEndTest : public ::testing::Test, protected test::CollectorBackend {
protected:
    // Grants every opt-in and initialises the service first, then takes both data sources from it,
    // so the use case reports to web analytics and to the push client at once.
    SportsTrackingEndToEndTest() {
        stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::optin)));
        analytics = stack.service->analyticsDataSource();
        tracking = std::make_shared<SportsTrackingUseCase>(
            std::make_shared<SportsTrackingRepository>(analytics, stack.service->batchTrackingDataSource()));
        // Reads and drops what start-up may have sent, so that the first expectHits counts only
        // hits of the test itself.
        collected();
    }

    // Every expected hit is among those collected, each with its parts in order.
    void expectHits(const std::vector<Parts>& expected) {
        // Collected hits are handed over once: a later call sees only what came since. The first
        // test relies on this when it checks 1, then 3, then 2 hits in a row.
        const auto hits = collected();
        const auto queries = screenQueries(hits);
        // The count must match exactly, so an extra hit fails as surely as a missing one. In this
        // void helper ASSERT only leaves the helper; the calling test goes on.
        ASSERT_EQ(queries.size(), expected.size()) << hits.dump();
        for (const auto& parts : expected) {
            // Hits may come in any order; only the parts within one query are ordered. On failure
            // the first and last expected parts tell which hit was looked for.
            EXPECT_TRUE(std::any_of(queries.begin(), queries.end(), [&](const auto& q) { return holdsInOrder(q, parts); }))
                << parts.front() << " " << parts.back() << " in " << hits.dump();
        }
    }
    // The push client keeps its whole log, so the fixture remembers how far it has read. With one
    // event seen and three in the log, the call returns the last two and moves the mark to 3.
    std::vector<platform::PushTrackedEvent> newPushEvents() {
        const auto events = stack.push->trackedEvents();
        // Iterator offsets are signed, hence the cast of the size_t mark.
        std::vector<platform::PushTrackedEvent> fresh(events.begin() + static_cast<std::ptrdiff_t>(m_seenPushEvents),
                                                      events.end());
        m_seenPushEvents = events.size();
        return fresh;
    }

    // Declared before stack, which puts its push file here; members are built in this order and
    // destroyed in reverse.
    test::TemporaryDirectory directory;
    test::TrackingStack stack{backend.url(), transport, queue, directory.path() / "push.json"};
    std::shared_ptr<AnalyticsDataSourceProtocol> analytics;
    std::shared_ptr<SportsTrackingUseCase> tracking;

private:
    std::size_t m_seenPushEvents = 0;
};

// Plays a visit through the presenter: appearance, taps, then two favourite changes. Hits are read
// after each stage, so what a stage checks cannot come from an earlier one.
TEST_F(SportsTrackingEndToEndTest, ListHits_PageWithFavouriteCount_Clicks_FavouriteCompetitionSwitch) {
    test::InMemoryConfiguration configuration;
    auto offer = std::make_shared<test::FakeSportsOfferRepository>();
    // Competition fields are id, name, sport id, sort order and flag. Liga is on offer but not
    // among the stored favourites, so it can be added later in the test.
    offer->sports = {{100, "Football", "F", {{241, "Ligue 1", 100, 1, "fr"}, {243, "Liga", 100, 2, "es"}}},
                     {600, "Tennis", "T", {{601, "ATP", 600, 1, "int"}}}};
    auto favorites = std::make_shared<test::FakeFavoriteCompetitionsRepository>();
    // ATP and Ligue 1 are both on offer, so both count and give the f1=2 of the page hit. The last
    // argument is the creation time.
    favorites->store(FavoriteCompetitionType::actual, 601, 1);
    favorites->store(FavoriteCompetitionType::actual, 241, 2);
    auto presenter = std::make_shared<SportsPresenter>(SportsPresenter::Dependencies{
        std::make_shared<SportsAndFavCompetsUseCase>(
            offer, favorites, std::make_shared<SportsTopFootUseCase>(offer, configuration.configuration, favorites)),
        tracking, std::make_shared<test::FakeFavoriteEventsUseCase>(), std::make_shared<FavoriteCompetitionsUseCase>(favorites),
        std::make_shared<FavoriteCompetitionsTrackingUseCase>(std::make_shared<FavoriteCompetitionsTrackingRepository>(analytics)),
        analytics});
    // Held in a local for the whole test, since the presenter does not keep its coordinator alive.
    auto coordinator = std::make_shared<test::RecordingSportsCoordinator>();
    presenter->setCoordinator(coordinator);
    test::RecordingSportsView view;

    // The view is attached before the load; it is the load that sends the page hit.
    presenter->viewWillAppear(&view);
    presenter->loadData(std::nullopt, true);
    // The count of favourite competitions arrives as plain decimal text.
    expectHits({{"s2=2", "p=page_sport", "f1=2"}});
    EXPECT_EQ(newPushEvents(), (std::vector<platform::PushTrackedEvent>{{"visited_page", std::string("sports"), {}}}));

    // Labels are normalised on the way out: lower case, underscores for spaces, accents dropped,
    // so "Mes compétitions" arrives as mes_competitions. The title of the section tapped in
    // becomes chapter2.
    presenter->didSelectCompetition({"Ligue 1", ActualCompetitionId{241}, "Mes compétitions"});
    presenter->didTapAllOffer(600, "Tennis");
    presenter->didTapFavoriteEvents();
    // The favourites opening differs from the other two clicks: level 7 instead of 2, with the
    // page as its name and the action as its chapter.
    expectHits({{"s2=2", "type=click", "p=ligue_1", "chapter1=page_sport", "chapter2=mes_competitions"},
                {"s2=2", "type=click", "p=toute_l_offre", "chapter1=page_sport", "chapter2=tennis"},
                {"s2=7", "type=click", "p=page_sport", "chapter1=ouverture_mes_favoris"}});

    // Both changes reload the list, yet exactly two hits are expected, so the reload must not send
    // page_sport again. The last argument lists the sections open at that moment.
    presenter->didChangeFavoriteCompetition(true, ActualCompetitionId{243}, "Football", "Liga", {0, 100});
    presenter->didChangeFavoriteCompetition(false, ActualCompetitionId{601}, "Tennis", "ATP", {0, 100});
    // Text values arrive in brackets, unlike the plain count above. On an addition the sport and
    // the competition are looked for twice, in x3 and x4 and again in f1 and f2.
    expectHits({{"s2=7", "p=ajout_competition_favorite", "x3=[football]", "x4=[liga]", "f1=[football]", "f2=[liga]"},
                {"s2=7", "p=retrait_competition_favorite", "f1=[tennis]", "f2=[atp]"}});
    EXPECT_TRUE(newPushEvents().empty()) << "no page visit on a favourite change";
}

// A table of direct calls on the use case, all on the same stack. A row sees only its own traffic
// because expectHits and newPushEvents both move past what they have read.
TEST_F(SportsTrackingEndToEndTest, PageAndFilterReports) {
    struct Row {
        const char* name;
        std::function<void(SportsTrackingUseCase&)> track;
        std::vector<Parts> hits;
        // An empty list is a check too: the filter rows must send nothing to the push client.
        std::vector<platform::PushTrackedEvent> pushEvents;
    };
    using FilterPage = SportsTrackingRepositoryProtocol::FilterPage;
    std::set<std::int64_t> topFoot;
    // 28 consecutive ids, 241 to 268, enough to tell one event per competition from one event per
    // page.
    for (std::int64_t id = 241; id < 241 + 28; ++id) topFoot.insert(id);
    std::vector<platform::PushTrackedEvent> visitedTopFoot;
    // The set iterates in ascending order and the comparison below is ordered, so the events are
    // expected as 241, 242 and so on up to 268.
    for (const auto id : topFoot) visitedTopFoot.push_back({"visited_competition", std::to_string(id), {}});
    // The rows copy visitedTopFoot, but the top-football lambda refers to topFoot itself, so that
    // set has to outlive the table.
    const std::vector<Row> rows{
        {"sports page without favourite",
         [](auto& t) { t.trackSportsPage(0); },
         {{"s2=2", "p=page_sport", "f1=0"}},
         {{"visited_page", std::string("sports"), {}}}},
        {"sport page",
         [](auto& t) { t.trackSportPage("Football", 100); },
         {{"s2=2", "type=screen", "p=toute_l_offre", "chapter1=page_sport", "chapter2=football", "x3=[football]"}},
         {{"visited_sport", std::string("100"), {}}}},
        {"competition page",
         [](auto& t) { t.trackCompetitionPage("Football", "Ligue 1", ActualCompetitionId{241}); },
         {{"s2=2", "p=ligue_1", "chapter1=page_sport", "chapter2=football", "x3=[football]", "x4=[ligue_1]"}},
         {{"visited_competition", std::string("241"), {}}}},
        {"top-football page: one screen, one event per competition",
         [&](auto& t) { t.trackCompetitionPage("Football", "Top Europe", TopFootCompetitionId{topFoot}); },
         {{"p=top_europe", "chapter1=page_sport", "chapter2=football"}},
         visitedTopFoot},
        {"sport filter without type, from the pop-in",
         [](auto& t) { t.trackSportMarketTypeFilter(std::nullopt, "Football", true); },
         {{"s2=7", "p=filtre_market", "f1=[tous_les_paris]", "f2=[football]", "f3=[toute_l_offre]", "f4=[page_sport]",
           "f5=[pop_in]"}},
         {}},
        {"competition filter from a chip",
         [](auto& t) { t.trackCompetitionMarketTypeFilter("1N2", "Football", "Ligue 1", false); },
         {{"s2=7", "p=filtre_market", "f1=[1n2]", "f2=[football]", "f3=[ligue_1]", "f4=[page_competition]",
           "f5=[acces_rapide]"}},
         {}},
        {"filter opened from the favourites",
         [](auto& t) { t.trackMarketTypeFilterOpening(FilterPage::favorites); },
         {{"s2=7", "p=filtrer_les_types_de_paris", "f1=[mes_favoris]"}},
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.track(*tracking);
        // For the group of 28 this still demands a single screen hit, while the push list compared
        // next holds 28 events.
        expectHits(row.hits);
        EXPECT_EQ(newPushEvents(), row.pushEvents);
    }
}

}  // namespace
}  // namespace quorva
