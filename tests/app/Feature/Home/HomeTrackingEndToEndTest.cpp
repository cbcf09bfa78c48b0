// The home screen's cart and favourite hits through the offer and favourites tracking and the
// real tracking services, to the local backend's collector: outcome taps from the list and from
// an advert, in and out, and a star switched on the home list.
#include "app/Feature/Arjel/Data/ArjelTrackingRepository.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsTrackingRepository.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/OddsBettingOfferTrackingUseCase.h"
#include "app/Feature/Home/Data/HomeTrackingRepository.h"
#include "app/Feature/Home/Domain/HomeTrackingUseCase.h"
#include "app/Feature/Privacy/Domain/OptinsMapping.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingRepository.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Home/HomeScreenStack.h"
#include "tests/app/Feature/Tracking/CollectorBackend.h"
#include "tests/app/Feature/Tracking/TrackingTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::test {
namespace {

using Parts = std::vector<std::string>;

// The player's stored appearance choice (0 follows the system).
struct StoredAppearance final : DarkModeUseCaseProtocol {
    std::int64_t rawMode() const override { return raw; }
    // Changes are not announced, so a new raw value takes effect at the next rawMode call.
    platform::Cancellable observeRawMode(std::function<void(std::int64_t)>) override { return {}; }
    std::int64_t raw = 0;
};

// CollectorBackend is a base and not a member, so the backend, transport and queue it brings are
// ready before the tracking stack below is built from them. The tests act on the home presenter or
// on homeTracking and then read what arrived at the collector.
class HomeTrackingEndToEndTest : public ::testing::Test, protected CollectorBackend {
protected:
    // The trackers built here share one analytics data source and one offer fake, so hits from the
    // home, the offer and the favourites side reach the same collector and describe the same
    // events.
    HomeTrackingEndToEndTest() {
        // Grants all opt-ins before a tracker is used, so that consent does not decide which hits
        // appear.
        stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::optin)));
        // Drops whatever the initialisation sent, so that a test's first read holds its own hits
        // alone.
        collected();
        // The offer answers the tracking's reads of events 1 and 3 with their markets.
        for (const auto& event : {homeDataEvent(1, 11), homeDataEvent(3, 31)}) offer->eventsById[event.eventId] = event;
        const auto analytics = stack.service->analyticsDataSource();
        const auto offerRepository = std::make_shared<OddsBettingOfferRepository>(offer);
        // Handed to both the home and the favourites tracking. It has the offer to look events up
        // in, so an outcome hit can name the sport, the competition and the teams although the
        // presenter is given ids.
        const auto offerTracking = std::make_shared<OddsBettingOfferTrackingUseCase>(
            std::make_shared<OddsBettingOfferTrackingRepository>(
                analytics, std::make_shared<FavoriteCompetitionsRealmDataSource>(), stack.service->adjust()),
            offerRepository, configuration.configuration, favorites);
        homeTracking = std::make_shared<HomeTrackingUseCase>(
            std::make_shared<HomeTrackingRepository>(analytics, stack.service->batchTrackingDataSource()), offerTracking,
            appearance, std::make_shared<ArjelTrackingRepository>(analytics));
        // The real tracking replaces both recorders of the home stack, so its tracking->hits stays
        // empty in these tests.
        home = std::make_unique<FakeOfferHomeStack>(
            offer, std::make_shared<FakeCartOfferDB>(),
            HomeStackTracking{homeTracking, std::make_shared<FavoriteEventsTrackingUseCase>(
                                                std::make_shared<FavoriteEventsTrackingRepository>(analytics), favorites,
                                                offerRepository, offerTracking)});
    }

    // Declared first so that it is set up before the favourites store is created and torn down
    // after it is gone.
    RealmTestEnvironment realm;
    InMemoryConfiguration configuration;
    std::shared_ptr<FakeOddsBettingOfferDataSource> offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    std::shared_ptr<FavoriteEventsRepository> favorites =
        std::make_shared<FavoriteEventsRepository>(std::make_shared<FavoriteEventsRealmDataSource>());
    // Must precede the tracking stack, which is given a file path inside it and has to be
    // destroyed before it.
    TemporaryDirectory directory;
    TrackingStack stack{backend.url(), transport, queue, directory.path() / "push.json"};
    std::shared_ptr<StoredAppearance> appearance = std::make_shared<StoredAppearance>();
    std::shared_ptr<HomeTrackingUseCase> homeTracking;
    std::unique_ptr<FakeOfferHomeStack> home;
};

TEST_F(HomeTrackingEndToEndTest, PageView_CarriesTheAppearanceAndVisitsTheHomeForPush) {
    struct Case {
        std::int64_t stored;
        bool isDarkMode;
        const char* sent;
    };
    // Stored 0 lets the flag decide between the two automatic values; 1 and 2 fix dark and light
    // whatever the flag says, hence the opposite flag in those cases. The unknown value 5 is
    // treated like 0.
    for (const auto& c : {Case{0, true, "automatique-sombre"}, Case{0, false, "automatique-clair"},
                          Case{1, false, "mode_sombre"}, Case{2, true, "mode_clair"}, Case{5, true, "automatique-sombre"}}) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.isDarkMode ? " dark" : " light"));
        appearance->raw = c.stored;
        // The push events add up over the cases, so the check is for one more than before.
        const auto pushEventsBefore = stack.push->trackedEvents().size();
        homeTracking->trackScreen(c.isDarkMode);
        const auto hits = collected();
        const auto queries = screenQueries(hits);
        ASSERT_EQ(queries.size(), 1U) << hits.dump();
        EXPECT_TRUE(holdsInOrder(queries[0], {"s2=1", "p=homepage", "chapter1=homepage",
                                              "x9=[" + std::string(c.sent) + "]"}))
            << queries[0];
        const auto pushEvents = stack.push->trackedEvents();
        ASSERT_EQ(pushEvents.size(), pushEventsBefore + 1);
        EXPECT_EQ(pushEvents.back(), (platform::PushTrackedEvent{"visited_page", std::string("accueil"), {}}));
    }
}

TEST_F(HomeTrackingEndToEndTest, OutcomeTapsAndAStarFromHome_CarryTheHomePageAndTheAdvertChapter) {
    // Makes event 1 a favourite, which the first row expects as f9=true; event 3 is not one when
    // its advert rows run.
    favorites->addFavoriteEvent({1, 100, std::nullopt});
    const AdvertTrackingSelfPromotionModel promotion{42, "Grand Format", "PROD-3"};
    struct Row {
        const char* name;
        std::function<void(HomePresenter&)> act;
        // Per web-analytics hit, the parts of its query in order (values arrive folded).
        std::vector<Parts> hits;
        // One for an outcome added to the cart, none for a removal, a star or an event the offer
        // no longer has.
        int attributionHits;
    };
    // The rows share one stack and run in order, so each removal follows the tap that added the
    // same outcome or star. The promotion's touch goes with a selection, not with a removal. Event
    // 9 is in none of the offer's data: its cart hit has nothing to describe and is left out,
    // while the touch, which needs only the promotion, is still sent.
    const std::vector<Row> rows{
        {"list outcome in, on a favourite event",
         [](auto& p) { p.toggleOutcome(1, 11, 2, true, false, false, std::nullopt); },
         {{"s2=8", "p=ajout_panier", "x3=[football]", "x4=[ligue_1]", "f1=[homepage]", "f2=[football]", "f3=[ligue_1]",
           "f4=[home_1_-_away]", "f5=[resultat]", "f9=true"}},
         1},
        {"list outcome out",
         [](auto& p) { p.toggleOutcome(1, 11, 2, false, false, false, std::nullopt); },
         {{"s2=8", "p=retrait_panier", "x3=[football]", "f1=[homepage]"}},
         0},
        {"advert outcome in, with the advert's touch",
         [&](auto& p) { p.toggleOutcome(3, 31, 1, true, true, true, promotion); },
         {{"s2=8", "p=ajout_panier", "f1=[homepage]", "f4=[home_3_-_away]", "f7=[promo_homepage]"},
          {"type=selfPromotion", "action=touch", "adId=42", "format=[grand_format]", "productId=PROD-3"}},
         1},
        {"advert outcome out: no touch",
         [&](auto& p) { p.toggleOutcome(3, 31, 1, false, true, true, promotion); },
         {{"s2=8", "p=retrait_panier", "f1=[homepage]", "f2=[promo_homepage]"}},
         0},
        {"outcome of an event gone from the offer: the advert's touch only",
         [&](auto& p) { p.toggleOutcome(9, 91, 1, true, true, true, promotion); },
         {{"type=selfPromotion", "action=touch", "adId=42"}},
         0},
        {"star on",
         [](auto& p) { p.toggleFavorite({3, "Home 3 - Away", std::nullopt, 100, "Football", "Ligue 1"}, true); },
         {{"s2=7", "p=ajout_favoris", "x3=[football]", "x4=[ligue_1]", "f1=[homepage]", "f2=[football]", "f3=[ligue_1]",
           "f4=[home_3_-_away]"}},
         0},
        {"star off",
         [](auto& p) { p.toggleFavorite({3, "Home 3 - Away", std::nullopt, 100, "Football", "Ligue 1"}, false); },
         {{"s2=7", "p=retrait_favoris", "f1=[homepage]", "f4=[home_3_-_away]"}},
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The screen is never made to appear here, so no page view mixes with the hits of the
        // action.
        row.act(*home->presenter);
        const auto hits = collected();
        const auto queries = screenQueries(hits);
        // The count is exact, so an extra hit fails the row, while any_of below leaves the order
        // of arrival open.
        ASSERT_EQ(queries.size(), row.hits.size()) << hits.dump();
        for (const auto& parts : row.hits) {
            EXPECT_TRUE(std::any_of(queries.begin(), queries.end(), [&](const auto& q) { return holdsInOrder(q, parts); }))
                << parts.front() << " " << parts.back() << " in " << hits.dump();
        }
        EXPECT_EQ(count(hits, "attribution"), row.attributionHits) << hits.dump();
    }
}

}  // namespace
}  // namespace quorva::test
