/*
 * Checks how the home list is put together: home events first, then events from the general offer
 * until 25 are reached, with cart selections and favourites marked on the result. The use case
 * runs on the real offer repository and cart stack, with fakes below them for the data and the
 * favourites. The tests set the fakes' answers, ask for the list, and compare both the result and
 * the queries that the fake recorded on the way.
 */
#include "app/Feature/Home/Domain/HomeUseCase.h"

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/app/Feature/Deruv/CartFeature/FakeCartOfferDB.h"
#include "tests/app/Feature/Home/HomeTestSupport.h"
#include "tests/app/Feature/OddsBettingOffer/OfferCartStack.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class HomeUseCaseTest : public ::testing::Test {
protected:
    // Asks the use case anew at each call, so a call also adds to the queries recorded by the
    // fake.
    std::vector<std::int64_t> eventIds() {
        std::vector<std::int64_t> ids;
        for (const auto& event : m_useCase.getEventsForHome()) ids.push_back(event.eventId);
        return ids;
    }

    // Shared with the repository inside the use case, so answers set here by a test apply from its
    // next request on.
    std::shared_ptr<FakeOddsBettingOfferDataSource> m_offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    std::shared_ptr<FakeCartOfferDB> m_cartOffer = std::make_shared<FakeCartOfferDB>();
    // One fake serves as both arguments, so the two roles work on the same stored selections.
    OfferCartStack m_cart{m_cartOffer, m_cartOffer};
    std::shared_ptr<FakeFavoriteEventsUseCase> m_favorites = std::make_shared<FakeFavoriteEventsUseCase>();
    // Built from the members above it, so it has to stay the last one declared.
    HomeUseCase m_useCase{HomeUseCase::kNbOfEventsMax, std::make_shared<OddsBettingOfferRepository>(m_offer),
                          m_cart.repository, m_favorites};
};

struct CompletionCase {
    const char* name;
    std::vector<EventDataModel> home;
    std::vector<EventDataModel> offer;
    std::vector<FakeOddsBettingOfferDataSource::EventsQuery> expectedQueries;
    std::vector<std::int64_t> expectedIds;
};

TEST_F(HomeUseCaseTest, GetEventsForHome_HomeEventsFirstThenTheOfferUpToTwentyFive) {
    std::vector<std::int64_t> twentyFive;
    for (std::int64_t id = 1; id <= 25; ++id) twentyFive.push_back(id);
    // The home order 5, 3, 9 is neither sorted nor mixed with the offer: 100 and 101 simply
    // follow.
    std::vector<std::int64_t> threeThenOffer{5, 3, 9, 100, 101};
    // Two markets of one event come folded by the query: the event counts once.
    auto twoMarkets = homeDataEvent(4, 40, 2);
    // The completion asks for what is lacking and leaves out the ids already there: three home
    // events give 25 - 3 = 22 without 5, 3 and 9. The event with two markets takes one place,
    // which leaves 24. A full home table expects no completion query at all, although the offer
    // has events to give.
    const std::vector<CompletionCase> cases{
        {"empty home table", {}, homeDataEvents(100, 2), {{25, std::vector<std::int64_t>{}, std::nullopt, std::nullopt}},
         {100, 101}},
        {"three home events", {homeDataEvent(5, 50), homeDataEvent(3, 30), homeDataEvent(9, 90)},
         homeDataEvents(100, 2), {{22, std::vector<std::int64_t>{5, 3, 9}, std::nullopt, std::nullopt}}, threeThenOffer},
        {"one event with two home markets", {twoMarkets}, homeDataEvents(100, 1),
         {{24, std::vector<std::int64_t>{4}, std::nullopt, std::nullopt}}, {4, 100}},
        {"full home table", homeDataEvents(1, 25), homeDataEvents(100, 2), {}, twentyFive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_offer->homeEvents = platform::ok(c.home);
        m_offer->events = platform::ok(c.offer);
        // The fake keeps adding to its recorded queries, so each case starts from empty lists.
        m_offer->eventsQueries.clear();
        m_offer->homeQueries.clear();
        EXPECT_EQ(eventIds(), c.expectedIds);
        EXPECT_EQ(m_offer->homeQueries, std::vector<std::int64_t>{25});
        EXPECT_EQ(m_offer->eventsQueries, c.expectedQueries);
    }
}

TEST_F(HomeUseCaseTest, GetEventsForHome_EitherQueryFailing_EmptyList) {
    struct Case {
        const char* name;
        bool homeFails;
        bool completionFails;
        std::size_t expectedCompletions;
    };
    // A failed home query ends the work before the completion is asked, hence 0. A failed
    // completion is asked once and also discards the three home events already loaded: the list is
    // whole or empty.
    for (const auto& c : {Case{"home query", true, false, 0}, Case{"completion only", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        m_offer->eventsQueries.clear();
        using Events = FakeOddsBettingOfferDataSource::Events;
        // Both branches are turned into Events because a conditional expression needs one common
        // type.
        m_offer->homeEvents = c.homeFails ? Events(platform::err(DBError::access())) : Events(platform::ok(homeDataEvents(1, 3)));
        m_offer->events = c.completionFails ? Events(platform::err(DBError::query("no such table")))
                                            : Events(platform::ok(homeDataEvents(100, 3)));
        EXPECT_TRUE(m_useCase.getEventsForHome().empty());
        EXPECT_EQ(m_offer->eventsQueries.size(), c.expectedCompletions);
    }
}

TEST_F(HomeUseCaseTest, GetEventsForHome_MarksTheCartsOutcomesAndTheFavouritesWhereverTheyStand) {
    m_offer->homeEvents = platform::ok(std::vector{homeDataEvent(1, 11)});
    m_offer->events = platform::ok(homeDataEvents(2, 3));
    // Event 1, market 11, position 2: the same market and position that toggle() passes on below.
    m_cartOffer->addSelection(1, 11, 2, 2.5);
    m_favorites->favorites = {{3, 100, std::nullopt}};
    const auto toggle = [this] { m_cart.useCase->toggleBet(11, 2, [](const auto& result) { ASSERT_TRUE(result.isSuccess()); }); };
    const auto selected = [this] {
        std::vector<std::int64_t> positions;
        // Reads the list again each time, so it sees the cart as it is after the latest toggle.
        // front() is event 1, because home events come first.
        for (const auto& outcome : m_useCase.getEventsForHome().front().markets.front().outcomes) {
            if (outcome.isSelected) positions.push_back(outcome.pos);
        }
        return positions;
    };

    toggle();
    EXPECT_EQ(selected(), std::vector<std::int64_t>{2});
    const auto events = m_useCase.getEventsForHome();
    std::vector<bool> favourites;
    for (const auto& event : events) favourites.push_back(event.isFavorite);
    // The events are 1 from the home table and 2, 3, 4 from the offer. Favourite 3 is thus the
    // third flag, which shows that completed events are marked too.
    EXPECT_EQ(favourites, (std::vector<bool>{false, false, true, false}));

    // The second toggle takes the same outcome out again, so no position may remain selected.
    toggle();
    EXPECT_TRUE(selected().empty());
}

}  // namespace
}  // namespace quorva::test
