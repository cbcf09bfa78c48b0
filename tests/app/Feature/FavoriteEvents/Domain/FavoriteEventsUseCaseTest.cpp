// The favourite events against the offer: the favourites screen's events and market types,
// keeping the stored favourites in step with a new offer database, and the row switches.
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCase.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace quorva::test {
namespace {

using Ids = std::vector<std::int64_t>;
using Events = FakeOddsBettingOfferDataSource::Events;

// Small second counts stand in for real dates, so at(100) and at(150) are told apart exactly when
// stored values are compared.
platform::Date at(std::int64_t seconds) { return platform::Date{} + std::chrono::seconds(seconds); }

// Fills in the three values a stored favourite is refreshed from, the id, the sport and the end
// time, and leaves the rest of the model at its defaults.
EventDataModel event(std::int64_t eventId, std::int64_t sportId, std::int64_t finTs) {
    EventDataModel model;
    model.eventId = eventId;
    model.finTs = at(finTs);
    model.competition.sport.sportId = sportId;
    return model;
}

// Keeps the order of the list, so an expectation on the ids also checks the order of the events.
Ids eventIds(const std::vector<EventDataModel>& events) {
    Ids ids;
    for (const auto& e : events) ids.push_back(e.eventId);
    return ids;
}

// The Realm data source and the repository are the real ones and just the offer is faked. The
// environment is declared first, so it is set up before the data source is built and outlives it.
class FavoriteEventsUseCaseTest : public ::testing::Test {
protected:
    FavoriteEventsUseCaseTest() {
        // Two favourites of sport 10 and one of sport 20: a test starts with two sports unless it
        // rewrites event 3.
        EXPECT_TRUE(m_realm->save({{1, 10, at(100)}, {2, 10, at(200)}, {3, 20, at(300)}}).isSuccess());
    }

    // Sorts by event id before comparing, so the expectations do not depend on the order in which
    // the store returns its records.
    std::vector<FavoriteEventDataModel> sortedFavorites() {
        auto favorites = m_repository->getFavoriteEvents();
        std::sort(favorites.begin(), favorites.end(), [](const auto& a, const auto& b) { return a.eventId < b.eventId; });
        return favorites;
    }

    RealmTestEnvironment m_environment;
    std::shared_ptr<FavoriteEventsRealmDataSource> m_realm = std::make_shared<FavoriteEventsRealmDataSource>();
    std::shared_ptr<FavoriteEventsRepository> m_repository = std::make_shared<FavoriteEventsRepository>(m_realm);
    std::shared_ptr<FakeOddsBettingOfferDataSource> m_offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    FavoriteEventsUseCase m_useCase{m_repository, m_offer};
};

// The offer answers with 3 and 1 but not 2, so 2 is dropped. Event 1 moves from 100 to 150, and
// event 3 takes both the new sport 21 and the new time 350.
TEST_F(FavoriteEventsUseCaseTest, Update_DropsEventsGoneFromTheOfferAndRefreshesTheOthers) {
    m_offer->favoriteEvents = platform::ok(std::vector<EventDataModel>{event(3, 21, 350), event(1, 10, 150)});
    m_useCase.updateFavoriteEvents();
    // One query carries the three stored ids, and its market type is empty: the update must look
    // at the events whatever type is selected on the screen.
    EXPECT_EQ(m_offer->favoriteQueries, (std::vector<std::set<std::int64_t>>{{1, 2, 3}}));
    EXPECT_EQ(m_offer->favoriteQueryTypes, (std::vector<std::optional<std::int64_t>>{std::nullopt}));
    EXPECT_EQ(sortedFavorites(), (std::vector<FavoriteEventDataModel>{{1, 10, at(150)}, {3, 21, at(350)}}));
}

// A failed read must not be taken for an empty offer, or one unreadable database would wipe the
// user's favourites. Both errors run on the same store, so the second also relies on the first
// having removed nothing.
TEST_F(FavoriteEventsUseCaseTest, Update_UnreadableOfferRemovesNothing) {
    const DBError errors[] = {DBError::query("no such table: offer_1n2"), DBError::access()};
    for (const auto& error : errors) {
        SCOPED_TRACE(error.message);
        m_offer->favoriteEvents = platform::err(error);
        m_useCase.updateFavoriteEvents();
        EXPECT_EQ(m_realm->getFavoriteEvents().size(), 3u);
    }
}

TEST_F(FavoriteEventsUseCaseTest, Update_WithoutFavoritesAsksNothing) {
    // The store is emptied through the data source inside a write transaction, and the test stops
    // here if that fails, since the check below means something just for an empty store.
    ASSERT_TRUE(RealmDB::write([&](auto& realm) { m_realm->removeAllFavoriteEvents(realm); }).isSuccess());
    m_useCase.updateFavoriteEvents();
    EXPECT_TRUE(m_offer->favoriteQueries.empty());
}

// No answer is set on the fake, so the update works from its default one. The outcome is the
// opposite of a failed read: the three favourites go.
TEST_F(FavoriteEventsUseCaseTest, Update_NoEventLeftRemovesEveryFavorite) {
    m_useCase.updateFavoriteEvents();
    EXPECT_TRUE(m_repository->getFavoriteEvents().empty());
}

// Which query runs, what comes back and what becomes of the selected market type.
TEST_F(FavoriteEventsUseCaseTest, GetFavoriteOfferEvents_MarketTypeFilterRules) {
    // One row is a starting state, the two possible answers of the offer and what must follow. The
    // types in queried are in call order, with nullopt for the first-market query.
    struct Case {
        const char* name;
        bool oneSport;                              // drop the favourite of sport 20 first
        std::optional<std::int64_t> selected;       // selected market type before the call
        Events ofType;                              // answer of the filtered query
        Events firstMarkets;                        // answer of the first-market query
        std::vector<std::optional<std::int64_t>> queried;
        Ids expected;
        std::optional<std::int64_t> selectedAfter;
    };
    // The two answers differ on purpose: {2, 1} can come just from the filtered query and {1} from
    // the first-market one. The descending ids also show that the offer's order is kept.
    const auto some = platform::ok(std::vector<EventDataModel>{event(2, 10, 200), event(1, 10, 100)});
    const auto firsts = platform::ok(std::vector<EventDataModel>{event(1, 10, 100)});
    const auto none = platform::ok(std::vector<EventDataModel>{});
    const Events failed = platform::err(DBError::access());
    // An empty answer and a failed one part ways here. With type 7 and no events, 7 is cleared and
    // a second query runs, giving {7, nullopt}; with type 7 and an error, there is no second query
    // and 7 stays selected.
    const std::vector<Case> cases{
        {"NoTypeSelected_FirstMarkets", true, std::nullopt, some, firsts, {std::nullopt}, {1}, std::nullopt},
        {"OneSport_TypeKept", true, 7, some, firsts, {7}, {2, 1}, 7},
        {"TypeGivesNothing_ClearedAndFirstMarkets", true, 7, none, firsts, {7, std::nullopt}, {1}, std::nullopt},
        {"TwoSports_ClearedAndFirstMarkets", false, 7, some, firsts, {std::nullopt}, {1}, std::nullopt},
        {"FilteredQueryFails_Empty", true, 7, failed, firsts, {7}, {}, 7},
        {"FirstMarketQueryFails_Empty", true, std::nullopt, some, failed, {std::nullopt}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Event 3 is saved again under its id, which replaces its sport instead of removing it.
        // With sport 10 the three favourites share one sport, with 20 there are two, and the value
        // left by the row before is overwritten.
        ASSERT_TRUE(m_realm->save({{3, c.oneSport ? 10 : 20, at(300)}}).isSuccess());
        // The queried types are compared as a whole and so must start empty for each row. The id
        // sets are left to pile up, which is why the last one is read below.
        m_offer->favoriteQueryTypes.clear();
        m_offer->favoriteEventsOfType = c.ofType;
        m_offer->favoriteEvents = c.firstMarkets;
        m_repository->setSelectedMarketTypeId(c.selected);
        EXPECT_EQ(eventIds(m_useCase.getFavoriteOfferEvents()), c.expected);
        EXPECT_EQ(m_offer->favoriteQueryTypes, c.queried);
        EXPECT_EQ(m_repository->selectedMarketTypeId(), c.selectedAfter);
        // The ids asked for are the same in each row, because the rows change the sport of event 3
        // and not the number of favourites.
        EXPECT_EQ(m_offer->favoriteQueries.back(), (std::set<std::int64_t>{1, 2, 3}));
    }
}

// The type is set after the favourites are removed, so it is the reads that must clear it.
// Otherwise a type chosen for favourites now gone would filter the next ones added.
TEST_F(FavoriteEventsUseCaseTest, WithoutFavorites_NoQueryAndTheTypeCleared) {
    m_repository->removeAllFavoriteEvents();
    m_repository->setSelectedMarketTypeId(7);
    EXPECT_TRUE(m_useCase.getFavoriteOfferEvents().empty());
    EXPECT_TRUE(m_useCase.getMarketTypesForFavoriteEvents().empty());
    EXPECT_FALSE(m_repository->selectedMarketTypeId());
    EXPECT_TRUE(m_offer->favoriteQueries.empty());
    EXPECT_TRUE(m_offer->marketTypeQueries.empty());
}

// The types come as 10 then 2, so sorting them by id would fail the test, and a type with an empty
// label is kept. The failure afterwards must give an empty list and not the types read before.
TEST_F(FavoriteEventsUseCaseTest, MarketTypes_InTheOffersOrderOrEmptyOnFailure) {
    m_offer->favoriteMarketTypes = platform::ok(std::vector<MarketTypeDataModel>{{10, ""}, {2, "Double"}});
    EXPECT_EQ(m_useCase.getMarketTypesForFavoriteEvents(),
              (std::vector<MarketTypeDomainModel>{{10, ""}, {2, "Double"}}));
    EXPECT_EQ(m_offer->marketTypeQueries, (std::vector<std::set<std::int64_t>>{{1, 2, 3}}));
    m_offer->favoriteMarketTypes = platform::err(DBError::query("no such table: pari_type"));
    EXPECT_TRUE(m_useCase.getMarketTypesForFavoriteEvents().empty());
}

TEST_F(FavoriteEventsUseCaseTest, ReadFavoriteEvents_TheStoredValuesAndTheirIds) {
    // A favourite may have no end time; the fourth one checks that the missing value survives the
    // store and the mapping to the domain model.
    ASSERT_TRUE(m_realm->save({{4, 30, std::nullopt}}).isSuccess());
    auto favorites = m_useCase.readFavoriteEvents();
    std::sort(favorites.begin(), favorites.end(), [](const auto& a, const auto& b) { return a.eventId < b.eventId; });
    EXPECT_EQ(favorites, (std::vector<FavoriteEventDomainModel>{
                             {1, 10, at(100)}, {2, 10, at(200)}, {3, 20, at(300)}, {4, 30, std::nullopt}}));
    EXPECT_EQ(m_useCase.favoriteEventIds(), (std::set<std::int64_t>{1, 2, 3, 4}));
}

// Event 5 is added, then added again with other values, which must leave one record holding 41 and
// no date. Removing 99, which is not stored, must leave the others alone.
TEST_F(FavoriteEventsUseCaseTest, Toggler_AddsUpsertsAndRemoves) {
    FavoriteEventsTogglerUseCase toggler(m_repository);
    toggler.toggleFavoriteEvent({5, 40, at(500)}, true);
    toggler.toggleFavoriteEvent({5, 41, std::nullopt}, true);  // again: one favourite, the new values
    toggler.toggleFavoriteEvent({1, 10, at(100)}, false);
    toggler.toggleFavoriteEvent({99, 10, at(100)}, false);     // not stored: nothing happens
    EXPECT_EQ(sortedFavorites(),
              (std::vector<FavoriteEventDataModel>{{2, 10, at(200)}, {3, 20, at(300)}, {5, 41, std::nullopt}}));
    EXPECT_TRUE(m_repository->isFavoriteEvent(5));
    EXPECT_FALSE(m_repository->isFavoriteEvent(1));
}

// Only changes after the first delivery reach the handler, as (deleted, inserted).
TEST_F(FavoriteEventsUseCaseTest, ObserveFavoriteEvents_ReportsDeletionsAndInsertions) {
    std::vector<std::pair<bool, bool>> changes;
    std::vector<std::int64_t> counts;
    auto token = m_repository->observeFavoriteEvents([&](bool deleted, bool inserted) { changes.emplace_back(deleted, inserted); });
    auto countToken = m_useCase.observeFavoriteEventsCount([&](std::int64_t count) { counts.push_back(count); });
    ASSERT_TRUE(token && countToken);
    FavoriteEventsTogglerUseCase toggler(m_repository);
    // Runs the queue after each change, so its notifications are delivered before the next change
    // is made and are not merged with it.
    const auto step = [&](const std::function<void()>& change) {
        change();
        m_environment.queue->runUntilIdle();
    };
    // Delivers the first notification with nothing changed: the count observer gets 3, the change
    // observer gets no call.
    step([] {});
    step([&] { toggler.toggleFavoriteEvent({4, 10, at(1)}, true); });
    // Rewriting a stored favourite is reported as (false, false), neither a deletion nor an
    // insertion, and the count is sent again as 4.
    step([&] { toggler.toggleFavoriteEvent({4, 11, at(2)}, true); });
    step([&] { toggler.toggleFavoriteEvent({1, 10, at(1)}, false); });
    // Two writes in one step still give two notifications, the insertion and then the deletion,
    // with the counts 4 and 2.
    step([&] {
        m_repository->saveFavoriteEvents({{6, 1, at(1)}});
        m_repository->removeFavoriteEvents({2, 3});
    });
    // Dropping the token ends the change reports before the last removal, while the count
    // observer, whose token is still held, receives 0.
    step([&] { token.reset(); m_repository->removeAllFavoriteEvents(); });
    EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{false, true}, {false, false}, {true, false}, {false, true},
                                                           {true, false}}));
    // From 3: adding 4 gives 4, updating it gives 4 again, removing 1 gives 3, adding 6 gives 4,
    // removing 2 and 3 gives 2, and removing the rest gives 0.
    EXPECT_EQ(counts, (std::vector<std::int64_t>{3, 4, 4, 3, 4, 2, 0}));
}

// Without a container an addition is dropped quietly, reads answer as if nothing were stored, and
// observing returns an empty token, which callers must be ready for.
TEST(FavoriteEventsRepository, WithoutStore_NothingIsFavoriteAndNoToken) {
    RealmTestEnvironment environment;
    environment.containerAvailable = false;
    FavoriteEventsRepository repository(std::make_shared<FavoriteEventsRealmDataSource>());
    repository.addFavoriteEvent({1, 1, std::nullopt});
    EXPECT_FALSE(repository.isFavoriteEvent(1));
    EXPECT_TRUE(repository.getFavoriteEvents().empty());
    EXPECT_FALSE(repository.observeFavoriteEvents([](bool, bool) {}));
    EXPECT_FALSE(repository.observeFavoriteEventsCount([](std::int64_t) {}));
}

}  // namespace
}  // namespace quorva::test
