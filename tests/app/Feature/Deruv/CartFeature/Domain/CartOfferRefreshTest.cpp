/*
 * Drives the cart end to end over a SQLite offer database and a Realm store, with only the outer
 * services, the clock and the boost grid faked. The fixture fills the offer, then makeStack()
 * wires data sources, repositories and use cases on top. The test picks three outcomes, restarts,
 * changes the offer rows, runs the refresh and restarts again, checking after each step what the
 * cart computes. The offer and the store outlive each rebuilt stack, so whatever survives a
 * restart must have come from them. Steps build on one another and cannot be reordered.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/SqliteOfferDBDataSource.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/UpdateCartUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/Support/OfferFixture.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The cart over a real offer database and a real store, across restarts and offer refreshes.
class CartOfferRefreshTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so the offer, the store and the fakes already
    // exist when the rows are inserted and makeStack() reads them.
    CartOfferRefreshTest() {
        // The rows hold times in whole seconds, counted from cartNow(), the same instant the fake
        // server clock starts at, so ends of betting can be compared with that clock exactly.
        const long long now = std::chrono::duration_cast<std::chrono::seconds>(cartNow().time_since_epoch()).count();
        // Event 200 closes after 7200 s and the other two after 86400 s, so a clock moved on by
        // three hours finds just one of them closed.
        const std::string day = std::to_string(now + 86400), twoHours = std::to_string(now + 7200);
        // The rows form chains by id: competition 10 holds events 100, 200 and 300, which hold
        // markets 1000, 2000 and 3000, each with one outcome at position 1. Only event 100 has a
        // start time, the others have NULL there, and only market 3000 has a '2.5' beside its
        // name; the test reads both differences back.
        m_offer.exec(
            "INSERT INTO sports VALUES (1, 'Football', 'FOOT', 1);"
            "INSERT INTO comp VALUES (10, 'Ligue 1', 1, 1, 'fr');"
            "INSERT INTO offer_1n2 VALUES (100, 10, " + std::to_string(now) + ", " + day + ", 1, 'A - B', 1, 7, 1, NULL),"
            " (200, 10, NULL, " + twoHours + ", 1, 'C - D', 1, NULL, 1, NULL),"
            " (300, 10, NULL, " + day + ", 1, 'E - F', 1, 9, 1, NULL);"
            "INSERT INTO market VALUES (1000, 100, '1N2', NULL, 1, 12, 3, 1, 1, 1, 1, '11010000'),"
            " (2000, 200, '1N2', NULL, 1, 13, 3, 1, 1, 1, 1, '11010000'),"
            " (3000, 300, 'Total', '2.5', 1, 14, 5, 1, 1, 1, 1, '11010000');"
            "INSERT INTO buttons VALUES (1000, 1, '1', 1.5, 2, 0, 0, 'A', 1, NULL),"
            " (2000, 1, '1', 2.1, 2, 0, 0, 'C', 1, NULL), (3000, 1, '+', 1.8, 2, 0, 0, NULL, 1, NULL);");
        makeStack();
    }

    // Stands for a new process: the new repositories hold no cart in memory, so the next getCart()
    // has to load it from m_store. The offer, settings, grid and clock are kept, as they lie
    // outside the process being restarted.
    void makeStack() {
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        m_repository = std::make_shared<CartRepository>(std::make_shared<CartDataSource>(deleteHelper),
                                                        std::make_shared<SqliteOfferDBDataSource>(m_offer.manager()),
                                                        std::make_shared<BoostedOddsCartDbDataSource>(m_offer.manager()));
        m_codes = std::make_shared<MyQRCodesRepository>(std::make_shared<MyQRCodesDataSource>(deleteHelper),
                                                        std::make_shared<FakeServiceCartRemoteDataSource>(), [] { return PrivacyOptins{}; });
        auto gain = std::make_shared<CartGainUseCase>(m_grid, m_configuration);
        // The last two dependencies are null because nothing here validates a cart; a test that
        // does must supply them, as the fixture of CartUseCaseTest does for tracking.
        auto slips = std::make_shared<CartBetSlipRepository>(
            CartBetSlipRepository::Dependencies{m_codes, m_configuration, gain, nullptr, nullptr});
        m_useCase = std::make_unique<CartUseCase>(CartUseCase::Dependencies{
            m_repository,
            std::make_shared<BoostedOddsCartRepository>(std::make_shared<BoostedOddsCartRealmDataSource>(deleteHelper),
                                                        std::make_shared<BoostedOddsCartDbDataSource>(m_offer.manager())),
            std::make_shared<CartTypeUseCase>(), gain,
            std::make_shared<CartErrorUseCase>(m_configuration, m_serverDate), slips, m_configuration, std::make_shared<CombiBoostIncentiveUseCase>(std::make_shared<FakeCombiBoostRepository>(), m_configuration), m_serverDate,
            m_store.queue});
    }
    // Needs a cart to be present: the result of getCart() is dereferenced unchecked, so this
    // cannot be called on an emptied or deleted cart.
    CartDomainModel computed() { return m_useCase->getCartDomainModel(*m_repository->getCart()); }

    OfferFixture m_offer;
    RealmTestEnvironment m_store;
    test::InMemoryConfiguration m_settings;
    // Initialised from m_settings, which must therefore stay declared above it.
    std::shared_ptr<ConfigurationUseCase> m_configuration = m_settings.configuration;
    std::shared_ptr<FakeCombiBoostGrid> m_grid = std::make_shared<FakeCombiBoostGrid>();
    std::shared_ptr<FakeServerDateRepository> m_serverDate = std::make_shared<FakeServerDateRepository>(cartNow());
    std::shared_ptr<CartRepository> m_repository;
    std::shared_ptr<MyQRCodesRepository> m_codes;
    std::unique_ptr<CartUseCase> m_useCase;
};

TEST_F(CartOfferRefreshTest, Cart_SurvivesARestartAndFollowsTheNewOffer) {
    for (std::int64_t market : {1000, 2000, 3000}) {
        bool added = false;
        // The flag is read on the next line without running any queue, so the completion has to be
        // called before toggleBet returns. That holds here because the repository is built without
        // a writer.
        m_useCase->toggleBet(market, 1, [&](auto result) { added = result.isSuccess(); });
        ASSERT_TRUE(added) << market;
    }
    // An explicit choice, so that the restart can show that the type is stored with the cart and
    // not just worked out again from the number of bets.
    m_useCase->selectBetListType(BetListType::combined, [](CartDomainModel) {});
    // A stored slip shares the outcome snapshot of market 1000 with the cart.
    auto slipBets = std::vector<CartBetDataModel>{m_repository->getCart()->betList[0]};
    // The copied bet gets an id of its own, while its market and outcome stay those of the cart's
    // bet; that common outcome is what the slip check further down relies on.
    slipBets[0].id = "slip-bet";
    ASSERT_TRUE(m_codes->save(OddsBettingBetSlipDataModel("slip", CartDataType::single, slipBets, 10, 10, 2, cartNow(),
                                                          std::nullopt, std::nullopt, cartNow()))
                    .isSuccess());

    m_store.reopen();
    // Reopening the store alone would leave the old repository with its cart in memory; rebuilding
    // the stack is what forces the read.
    makeStack();
    auto restored = computed();
    ASSERT_EQ(restored.betList.size(), 3u);
    EXPECT_EQ(restored.betListType, BetListType::combined);
    // The label joins the market's name 'Total' and its '2.5' column.
    EXPECT_EQ(restored.betList[2].marketLabel, "Total 2.5");
    EXPECT_EQ(restored.betList[0].startTs, cartNow());
    EXPECT_FALSE(restored.betList[1].startTs);
    // 1.5 x 2.1 x 1.8 = 5.67.
    EXPECT_DOUBLE_EQ(*restored.combinedTotalOdds, 5.67);

    // The next offer database: new odds for market 1000, event 200 withdrawn, outcome of 3000 suspended.
    m_offer.exec("UPDATE buttons SET cote = 1.95 WHERE market_id = 1000;"
                 "DELETE FROM offer_1n2 WHERE event_id = 200; DELETE FROM market WHERE market_id = 2000;"
                 "DELETE FROM buttons WHERE market_id = 2000;"
                 "UPDATE buttons SET status = 3 WHERE market_id = 3000;");
    // Changing the offer rows does not touch the cart by itself: its bets hold snapshots, and this
    // call copies the new rows into them.
    UpdateCartUseCase(m_repository).updateCart();

    auto refreshed = computed();
    EXPECT_DOUBLE_EQ(refreshed.betList[0].odds, 1.95);
    EXPECT_DOUBLE_EQ(refreshed.betList[1].odds, 2.1) << "the withdrawn event keeps its last snapshot";
    EXPECT_EQ(m_repository->getCart()->betList[2].button.status, 3);
    // 1.95 x 2.1 x 1.8 = 7.371, given with two decimals as 7.37. The withdrawn and the suspended
    // bets still count in the product.
    EXPECT_DOUBLE_EQ(*refreshed.combinedTotalOdds, 7.37);
    // Neither withdrawal nor suspension raises an error while betting on the event has not reached
    // its end.
    EXPECT_TRUE(refreshed.errorList.empty());
    auto slip = std::dynamic_pointer_cast<OddsBettingBetSlipDataModel>(m_codes->getBetSlip("slip"));
    ASSERT_TRUE(slip);
    EXPECT_DOUBLE_EQ(slip->betList[0].button.cote, 1.95) << "the slip shares the refreshed snapshot";

    // A second restart separates a refresh made in memory from one written to the store: only the
    // latter can give 1.95 here.
    m_store.reopen();
    makeStack();
    EXPECT_DOUBLE_EQ(computed().betList[0].odds, 1.95);

    // After the withdrawn event's end of betting, its bet is reported as expired.
    m_serverDate->now += std::chrono::hours(3);
    // The clock is three hours on, past the two hours of event 200 but well within the day of
    // events 100 and 300, so the error names the bet at index 1 alone.
    auto expired = computed();
    EXPECT_EQ(expired.errorList, std::vector{CartDomainError::expiredBets({expired.betList[1].id})});
    EXPECT_FALSE(expired.combinedWinningsWithBoost);

    // A suspended outcome cannot be taken again once removed.
    bool toggled = false;
    // The same call removes a bet that is in the cart and adds one that is not. The removal
    // succeeds although the outcome has status 3; the second call is an add, and that is where the
    // status is checked.
    m_useCase->toggleBet(3000, 1, [&](auto result) { toggled = result.isSuccess(); });
    ASSERT_TRUE(toggled);
    m_useCase->toggleBet(3000, 1, [&](auto result) { toggled = result.isSuccess(); });
    EXPECT_FALSE(toggled);
    // The refused add leaves the two remaining bets as they were.
    EXPECT_EQ(m_repository->getCart()->betList.size(), 2u);
}

}  // namespace
}  // namespace quorva::test
