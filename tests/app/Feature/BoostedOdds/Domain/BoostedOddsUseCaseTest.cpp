/*
 * Checks how the boosted-odds use case filters the offer by sport and marks the odds already in
 * the cart, and how long its repository keeps what it read. The use case, both repositories and
 * the cart's Realm source are the real ones; just the offer database is a fake. That fake is
 * shared by the offer repository and the cart repository, so a test can change or fail the offer
 * and count its reads. Cart contents have to be saved before the offer is asked for, since marking
 * happens on that call.
 */
#include "app/Feature/BoostedOdds/Domain/BoostedOddsUseCase.h"

#include "app/Feature/BoostedOdds/Data/BoostedOddsRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "tests/Support/Fakes/FakeBoostedOddsOfferDB.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

class BoostedOddsUseCaseTest : public ::testing::Test {
protected:
    BoostedOddsUseCaseTest() {
        // The last argument is the sport: 1 and 3 share sport 1 while 2 is alone in sport 2. The
        // second is the boosted price, read back later as 4.0 for id 3.
        m_offer->addCombination(1, 2.0, cartNow() + 1h, 1);
        m_offer->addCombination(2, 3.0, cartNow() + 2h, 2);
        m_offer->addCombination(3, 4.0, cartNow() + 3h, 1);
    }

    std::vector<std::int64_t> ids(const std::optional<std::set<std::int64_t>>& sports) {
        std::vector<std::int64_t> result;
        for (const auto& offer : m_useCase.getBoostedOdds(sports)) result.push_back(offer.marketBonusId);
        return result;
    }

    // Declared first so that the Realm environment is in place before the cart repository is
    // built, and is torn down after it.
    RealmTestEnvironment m_environment;
    std::shared_ptr<FakeBoostedOddsOfferDB> m_offer = std::make_shared<FakeBoostedOddsOfferDB>();
    std::shared_ptr<BoostedOddsRepository> m_repository = std::make_shared<BoostedOddsRepository>(m_offer);
    std::shared_ptr<BoostedOddsCartRepository> m_cart = std::make_shared<BoostedOddsCartRepository>(
        std::make_shared<BoostedOddsCartRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()), m_offer);
    BoostedOddsUseCase m_useCase{m_repository, m_cart};
};

TEST_F(BoostedOddsUseCaseTest, GetBoostedOdds_FiltersBySportWhenTheSetHasOne) {
    struct Row {
        const char* name;
        std::optional<std::set<std::int64_t>> sports;
        std::vector<std::int64_t> ids;
    };
    // A missing set and an empty one both mean no filter, whereas a set naming an unknown sport
    // such as 9 gives an empty list. Results follow the offer: sport 1 gives 1 then 3.
    const Row rows[] = {
        {"no filter", std::nullopt, {1, 2, 3}},
        {"an empty filter is no filter", std::set<std::int64_t>{}, {1, 2, 3}},
        {"one sport, in offer order", std::set<std::int64_t>{1}, {1, 3}},
        {"two sports", std::set<std::int64_t>{1, 2}, {1, 2, 3}},
        {"a sport without boosted odds", std::set<std::int64_t>{9}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ids(row.sports), row.ids);
    }
}

TEST_F(BoostedOddsUseCaseTest, GetBoostedOdds_MarksWhatTheCartHolds) {
    auto cart = std::make_shared<BoostedOddsCartDataModel>();
    cart->id = "cart";
    BoostedOddsCartBetDataModel bet;
    bet.id = "bet";
    // Taken straight from the fake, so the repository under test has not read or kept anything
    // yet.
    bet.combiBonus = m_offer->boostedOdds({2}).value().at(0);
    bet.offers = m_offer->listOfferBonus({2}).value();
    cart->betList.push_back(bet);
    // push_back stored a copy, so the same object can be altered and added as a second bet.
    bet.id = "bet-gone";
    bet.combiBonus.marketBonusId = 99;  // no longer in the offer: no effect
    cart->betList.push_back(bet);
    ASSERT_TRUE(m_cart->save(cart).isSuccess());

    const auto offer = m_useCase.getBoostedOdds(std::nullopt);
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_FALSE(offer[0].isSelected);
    EXPECT_TRUE(offer[1].isSelected);
    EXPECT_FALSE(offer[2].isSelected);
    ASSERT_EQ(offer[1].offers.size(), 2u);
    // Marking must not cost the offer its lines: the second line still has its own order and
    // sport.
    EXPECT_EQ(offer[1].offers[1].sortOrder, 2);
    EXPECT_EQ(offer[1].offers[1].sportId, 2);
}

TEST_F(BoostedOddsUseCaseTest, Repository_KeepsASuccessfulReadUntilCleared) {
    m_offer->failReads = true;
    EXPECT_TRUE(m_repository->getBoostedOdds().empty());
    EXPECT_TRUE(m_useCase.getBoostedOddsSports().empty());
    // Both calls went to the database and failed, and the caller sees empty results rather than an
    // error.
    EXPECT_EQ(m_offer->offerReads, 2);

    m_offer->failReads = false;  // a failed read was not kept: read again
    EXPECT_EQ(m_repository->getBoostedOdds().size(), 3u);
    EXPECT_EQ(m_useCase.getBoostedOddsSports().size(), 2u);
    // The two successful calls add two reads, from 2 to 4. The count then stays at 4 through the
    // lookups by id, including the one for the unknown id 7.
    EXPECT_EQ(m_offer->offerReads, 4);

    m_offer->combinations.clear();  // kept: the offer is not read again
    EXPECT_EQ(m_repository->getBoostedOdds().size(), 3u);
    ASSERT_TRUE(m_repository->getBoostedOdds(3).has_value());
    EXPECT_DOUBLE_EQ(m_repository->getBoostedOdds(3)->coteAfter, 4.0);
    EXPECT_FALSE(m_repository->getBoostedOdds(7).has_value());
    EXPECT_EQ(m_offer->offerReads, 4);

    m_repository->clearCaches();  // a new offer database; an empty read is kept too
    EXPECT_TRUE(m_repository->getBoostedOdds().empty());
    EXPECT_TRUE(m_repository->getBoostedOdds().empty());
    // Just the first of the two calls after clearing reads the database, hence 5 and not 6.
    EXPECT_EQ(m_offer->offerReads, 5);
}

}  // namespace
}  // namespace quorva::test
