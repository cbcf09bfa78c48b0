// Keeping the stored favourites in step with a new offer database.
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace quorva::test {
namespace {

platform::Date at(std::int64_t seconds) { return platform::Date{} + std::chrono::seconds(seconds); }

EventDataModel event(std::int64_t eventId, std::int64_t sportId, std::int64_t finTs) {
    EventDataModel model;
    model.eventId = eventId;
    model.finTs = at(finTs);
    model.competition.sport.sportId = sportId;
    return model;
}

class FavoriteEventsUseCaseTest : public ::testing::Test {
protected:
    FavoriteEventsUseCaseTest() {
        EXPECT_TRUE(m_realm->save({{1, 10, at(100)}, {2, 10, at(200)}, {3, 20, at(300)}}).isSuccess());
    }

    RealmTestEnvironment m_environment;
    std::shared_ptr<FavoriteEventsRealmDataSource> m_realm = std::make_shared<FavoriteEventsRealmDataSource>();
    std::shared_ptr<FakeOddsBettingOfferDataSource> m_offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    FavoriteEventsUseCase m_useCase{m_realm, m_offer};
};

TEST_F(FavoriteEventsUseCaseTest, Update_DropsEventsGoneFromTheOfferAndRefreshesTheOthers) {
    m_offer->favoriteEvents = platform::ok(std::vector<EventDataModel>{event(3, 21, 350), event(1, 10, 150)});
    m_useCase.updateFavoriteEvents();
    EXPECT_EQ(m_offer->favoriteQueries, (std::vector<std::set<std::int64_t>>{{1, 2, 3}}));
    auto favorites = m_realm->getFavoriteEvents();
    std::sort(favorites.begin(), favorites.end(), [](const auto& a, const auto& b) { return a.eventId < b.eventId; });
    EXPECT_EQ(favorites, (std::vector<FavoriteEventDataModel>{{1, 10, at(150)}, {3, 21, at(350)}}));
}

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
    ASSERT_TRUE(RealmDB::write([&](auto& realm) { m_realm->removeAllFavoriteEvents(realm); }).isSuccess());
    m_useCase.updateFavoriteEvents();
    EXPECT_TRUE(m_offer->favoriteQueries.empty());
}

}  // namespace
}  // namespace quorva::test
